// DragDropTarget: a place in a level that a DragDropObject can be dropped on. Each kind decides, in
// TryDropObject, whether it takes the object, and on acceptance raises ObjectDropped (so the target's
// listeners hear of the drop before the object's). CheckInRange answers whether a position, in the
// space the kind defines, is within reach; the hover object and level scripts call it directly.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Vector.h"

class DragDropObject;

class DragDropTarget : public Engine::Component {
 public:
  /// This target accepted an object: (dragObject, dragTarget).
  Engine::Event<DragDropObject&, DragDropTarget&> ObjectDropped;

  /// Decides whether the object is taken; on acceptance raises ObjectDropped and returns true.
  virtual bool TryDropObject(DragDropObject& dragDropObject) = 0;
  /// Whether `position` (in this kind's space) widened by `objectRange` reaches this target.
  virtual bool CheckInRange(Engine::Vector2 position, float objectRange) = 0;
  /// Whether the object, where it is now, lies within reach: the range test of TryDropObject, without
  /// dropping. By default its anchored position and DropRange (the rectangle kinds' space).
  virtual bool Covers(DragDropObject& dragDropObject);

 protected:
  void InvokeObjectDropped(DragDropObject& dragObject, DragDropTarget& dragTarget) {
    ObjectDropped.Raise(dragObject, dragTarget);
  }

  /// The range test of the rectangle kinds: false on an inactive node; otherwise true unless the
  /// position, widened by objectRange on every side, lies wholly outside [min, max] (edges inside).
  bool InRectRange(Engine::Vector2 min, Engine::Vector2 max, Engine::Vector2 position, float objectRange) const;
};
