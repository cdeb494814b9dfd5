/*
 * Ties the subscription to the enabled state.
 */
#include "input/DropReaction.h"

void DropReaction::OnEnable() {
  _dragDropObject = GetComponent<DragDropObject>();
  if (DragDropObject* object = _dragDropObject.Get()) object->DroppedOnTarget.Add(this, &DropReaction::Dropped);
}

// Uses the reference kept by OnEnable, so the handler leaves the object it joined.
void DropReaction::OnDisable() {
  if (DragDropObject* object = _dragDropObject.Get()) object->DroppedOnTarget.Remove(this, &DropReaction::Dropped);
}
