/*
 * Chooses one of two drop events at enable time from _checkProperDrop, so a later change of the
 * flag waits for the next enable. Both handlers can end in a marker, which gets a return callback
 * only under _autoReturn.
 */
#include "logic/DragDropTargetedMistake.h"

#include "logic/ReturnCallback.h"

void DragDropTargetedMistake::OnEnable() {
  DragDropObject* object = _dragDropObject.Get();
  if (object == nullptr) return;
  if (_checkProperDrop)
    Subscribe(object->DroppedOnTarget, &DragDropTargetedMistake::Dropped);
  else
    Subscribe(object->MissedDrop, &DragDropTargetedMistake::Missed);
}

void DragDropTargetedMistake::Missed(DragDropObject&, const Engine::PointerEvent& eventData) {
  DragDropObject* object = _dragDropObject.Get();
  DragDropTarget* target = _mistakeTarget.Get();
  if (object == nullptr) return;
  const bool hit = target != nullptr && target->TryDropObject(*object);
  Vexalo::UserMistakeMarker* marker = _mistakeMarker.Get();
  if (hit) {
    if (marker != nullptr)
      marker->ShowMarker(eventData, _autoReturn ? Vexalo::ReturnLater(_dragDropObject) : std::function<void()>{});
  } else if (_autoReturn) {
    // No marker is shown on this path to carry a return callback, so the return happens directly.
    object->Return();
  }
}

void DragDropTargetedMistake::Dropped(DragDropObject& dragObject, DragDropTarget& target) {
  // A drop on another of the picture's targets is no mistake.
  if (&target != _mistakeTarget.Get()) return;
  if (Vexalo::UserMistakeMarker* marker = _mistakeMarker.Get())
    marker->ShowMarker(dragObject.Node(), _autoReturn ? Vexalo::ReturnLater(_dragDropObject) : std::function<void()>{});
}
