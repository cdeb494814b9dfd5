// DragDropRectMovingTarget: a rectangular place that is itself dragged around: a DragDropRectTarget
// whose bounds are taken before the first frame and again at the end of every drag of its own node
// (put it on the node whose drag component moves it).
#pragma once

#include "input/DragDropRectTarget.h"
#include "platform/input/PointerHandlers.h"

class DragDropRectMovingTarget : public DragDropRectTarget, public Engine::IEndDragHandler {
 public:
  /// The end of a drag of this target: its bounds are taken again.
  void OnEndDrag(const Engine::PointerEvent& event) override;
};
