// DragDropCircleTarget: a round place around its node's world position. It takes an object whose
// node's world position lies within (_dropRange + the object's DropRange) × the target's world scale
// (x) of it, edge included.
#pragma once

#include "input/DragDropTarget.h"
#include "input/InputTypes.h"

class DragDropCircleTarget : public DragDropTarget {
 public:
  bool TryDropObject(DragDropObject& dragDropObject) override;
  /// `position` is a world position (x, y).
  bool CheckInRange(Engine::Vector2 position, float objectRange) override;
  /// The object's node's world position against CheckInRange.
  bool Covers(DragDropObject& dragDropObject) override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  float _dropRange = 0.0f;
};
