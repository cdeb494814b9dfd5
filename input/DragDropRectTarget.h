// DragDropRectTarget: a rectangular place that takes every object whose anchored position, widened by
// the object's DropRange, touches its rectangle. The bounds are taken before the first frame from
// _rectTransform's anchored position (as the centre) and size, in the parent space the objects'
// anchored positions share. DragDropRectMovingTarget takes them again after each of its own drags.
#pragma once

#include "input/DragDropTarget.h"
#include "input/InputTypes.h"
#include "platform/ui/UiRect.h"

class DragDropRectTarget : public DragDropTarget {
 public:
  bool TryDropObject(DragDropObject& dragDropObject) override;
  /// `position` is an anchored position.
  bool CheckInRange(Engine::Vector2 position, float objectRange) override;

 protected:
  void Start() override { UpdateBounds(); }

  /// Takes the bounds from _rectTransform's current anchored position and size (nothing without it).
  void UpdateBounds();

  Engine::Ref<Engine::UiRect> _rectTransform;
  Engine::Vector2 _min;
  Engine::Vector2 _max;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);
};
