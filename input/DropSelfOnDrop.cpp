/*
 * Waits for one drop on the target, then repeats it for _dropObject.
 */
#include "input/DropSelfOnDrop.h"

void DropSelfOnDrop::Start() {
  if (DragDropTarget* target = _dropTarget.Get()) {
    target->ObjectDropped.Add(this, &DropSelfOnDrop::ObjectDropped);
    // Remembered separately so that Unsubscribe reaches this target even if _dropTarget changes.
    _subscribed = target;
  }
}

void DropSelfOnDrop::OnDestroy() { Unsubscribe(); }

void DropSelfOnDrop::Unsubscribe() {
  if (DragDropTarget* target = _subscribed.Get()) target->ObjectDropped.Remove(this, &DropSelfOnDrop::ObjectDropped);
  _subscribed = nullptr;
}

void DropSelfOnDrop::ObjectDropped(DragDropObject&, DragDropTarget&) {
  // Done first, so a drop raised from within ForceDrop cannot come back here.
  Unsubscribe();
  DragDropTarget* target = _dropTarget.Get();
  if (DragDropObject* object = _dropObject.Get(); object != nullptr && target != nullptr) object->ForceDrop(*target);
}
