/*
 * Forwards a missed drop to the marker with either a return callback or an empty function. The
 * return hangs on the marker, so without one nothing is sent back.
 */
#include "logic/DragDropMistake.h"

#include "logic/ReturnCallback.h"

void DragDropMistake::OnEnable() {
  if (DragDropObject* object = _dragDropObject.Get()) Subscribe(object->MissedDrop, &DragDropMistake::Missed);
}

void DragDropMistake::Missed(DragDropObject&, const Engine::PointerEvent& eventData) {
  Vexalo::UserMistakeMarker* marker = _mistakeMarker.Get();
  if (marker == nullptr) return;
  marker->ShowMarker(eventData, _autoReturn ? Vexalo::ReturnLater(_dragDropObject) : std::function<void()>{});
}
