/*
 * Forwards a drop from the drag object's event to the BulkTarget on the drop target's own node;
 * the subscription is made on enabling.
 */
#include "levels/Bulk.h"

#include "input/DragDropObject.h"
#include "input/DragDropTarget.h"
#include "levels/BulkTarget.h"

void Bulk::OnEnable() {
  _dragDropObject = Engine::Ref<DragDropObject>(GetComponent<DragDropObject>());
  if (DragDropObject* drag = _dragDropObject.Get()) Subscribe(drag->DroppedOnTarget, &Bulk::Dropped);
}

void Bulk::Dropped(DragDropObject& /*dragObject*/, DragDropTarget& dragTarget) {
  if (auto* target = dragTarget.GetComponent<BulkTarget>()) target->Activate();
}
