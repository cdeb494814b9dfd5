// DragDropRectSingleTarget: a rectangular place that takes one object only. The first object in range
// is taken (and, with _snap, put on _snapTransform); any later one is sent back to its start and the
// mistake marker is shown on this place, and the object's other targets are then asked with the
// object back at its start. The place stays taken for good.
#pragma once

#include "input/DragDropRectTarget.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/Vector.h"

namespace Vexalo {
class UserMistakeMarker;
}

class DragDropRectSingleTarget : public DragDropRectTarget {
 public:
  bool TryDropObject(DragDropObject& dragDropObject) override;

  /// Puts the object's node on the world position of _snapTransform and sets its local rotation to
  /// _snapEulerLocalRotation; nothing without _snapTransform.
  void Snap(DragDropObject& dragDropObject);

  /// Whether an object has been taken.
  bool IsPlaced() const { return _isPlaced; }

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  Engine::Ref<Vexalo::UserMistakeMarker> _mistakeMarker;
  bool _snap = false;
  Engine::Ref<Engine::SceneNode> _snapTransform;
  Engine::Vector3 _snapEulerLocalRotation;
  bool _isPlaced = false;
};
