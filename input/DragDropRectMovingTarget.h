// DragDropRectMovingTarget: a rectangular place that is itself dragged around: its bounds are taken
// before the first frame and again at the end of every drag of its own node (put it on the node whose
// drag component moves it).
#pragma once

#include "input/DragDropTarget.h"
#include "input/InputTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/UiRect.h"

class DragDropRectMovingTarget : public DragDropTarget, public Engine::IEndDragHandler {
 public:
  bool TryDropObject(DragDropObject& dragDropObject) override;
  /// `position` is an anchored position.
  bool CheckInRange(Engine::Vector2 position, float objectRange) override;

  /// The end of a drag of this target: its bounds are taken again.
  void OnEndDrag(const Engine::PointerEvent& event) override;

 protected:
  void Start() override { UpdateBounds(); }

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  void UpdateBounds();

  Engine::Ref<Engine::UiRect> _rectTransform;
  Engine::Vector2 _min;
  Engine::Vector2 _max;
};
