// DragDropSnapOnTarget: when its node's DragDropObject is dropped on any target, puts the object on
// the world position of _targetSnapTransformPosition.
#pragma once

#include "input/DropReaction.h"
#include "platform/scene/SceneNode.h"

class DragDropSnapOnTarget : public DropReaction {
 protected:
  void OnDroppedOnTarget(DragDropObject& dragObject, DragDropTarget& dragTarget) override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  Engine::Ref<Engine::SceneNode> _targetSnapTransformPosition;
};
