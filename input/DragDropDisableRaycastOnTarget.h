// DragDropDisableRaycastOnTarget: when its node's DragDropObject is dropped on any target, clears the
// raycast-target flag of _imageToDisable (if set), so that it no longer catches pointer events.
#pragma once

#include "input/DropReaction.h"
#include "platform/ui/Image.h"

class DragDropDisableRaycastOnTarget : public DropReaction {
 protected:
  void OnDroppedOnTarget(DragDropObject& dragObject, DragDropTarget& dragTarget) override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  Engine::Ref<Engine::Image> _imageToDisable;
};
