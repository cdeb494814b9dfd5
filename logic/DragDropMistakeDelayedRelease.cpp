/*
 * Answers a missed drop with a routine that shows the marker, waits, then returns the picture; the
 * object is looked up on the node at each enable.
 */
#include "logic/DragDropMistakeDelayedRelease.h"

void DragDropMistakeDelayedRelease::OnEnable() {
  _dragDropObject = GetComponent<DragDropObject>();
  if (DragDropObject* object = _dragDropObject.Get())
    Subscribe(object->MissedDrop, &DragDropMistakeDelayedRelease::Missed);
}

void DragDropMistakeDelayedRelease::Missed(DragDropObject& dragObject, const Engine::PointerEvent& eventData) {
  StartRoutine(ReleaseCoroutine(&dragObject, eventData));
}

// Takes its arguments by value because the routine goes on after Missed has returned, when a
// reference to the event could dangle.
Engine::Routine DragDropMistakeDelayedRelease::ReleaseCoroutine(Engine::Ref<DragDropObject> dragObject,
                                                                Engine::PointerEvent eventData) {
  if (Vexalo::UserMistakeMarker* marker = _userMistakeMarker.Get()) marker->ShowMarker(eventData, {});
  co_await Engine::WaitSeconds(_delayBeforeRelease);
  if (DragDropObject* object = dragObject.Get()) object->Return();
}
