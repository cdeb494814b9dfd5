/*
 * Routes accepted drops of the node's own DragDropObject to the derived reaction.
 */
#include "input/DropReaction.h"

void DropReaction::OnEnable() {
  _dragDropObject = GetComponent<DragDropObject>();
  if (DragDropObject* object = _dragDropObject.Get()) Subscribe(object->DroppedOnTarget, &DropReaction::Dropped);
}
