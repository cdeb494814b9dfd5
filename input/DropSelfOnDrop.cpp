/*
 * Chains one accepted drop into a second, forced drop on the same target.
 */
#include "input/DropSelfOnDrop.h"

void DropSelfOnDrop::Start() {
  if (DragDropTarget* target = _dropTarget.Get())
    _subscription = target->ObjectDropped.Add(this, &DropSelfOnDrop::ObjectDropped);
}

void DropSelfOnDrop::ObjectDropped(DragDropObject&, DragDropTarget&) {
  // Disconnected before ForceDrop, so an ObjectDropped raised during that call would not re-enter
  // here.
  _subscription.Disconnect();  // it fires once
  DragDropTarget* target = _dropTarget.Get();
  if (DragDropObject* object = _dropObject.Get(); object != nullptr && target != nullptr) object->ForceDrop(*target);
}
