// DropReaction: the common part of the drop reaction components that sit on a DragDropObject's own
// node: when enabled they find the object there and listen to its DroppedOnTarget, when disabled they
// stop. Nothing happens on a node without a DragDropObject.
#pragma once

#include "input/DragDropObject.h"
#include "input/InputTypes.h"
#include "platform/scene/Component.h"

class DropReaction : public Engine::Component {
 protected:
  void OnEnable() override;
  /// An accepted drop of the object on any target.
  virtual void OnDroppedOnTarget(DragDropObject& dragObject, DragDropTarget& dragTarget) = 0;

  Engine::Ref<DragDropObject> _dragDropObject;

 private:
  void Dropped(DragDropObject& dragObject, DragDropTarget& dragTarget) { OnDroppedOnTarget(dragObject, dragTarget); }
};
