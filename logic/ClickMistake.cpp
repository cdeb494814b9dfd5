/*
 * Tracks whether a drag is under way and uses that to filter clicks before showing the marker. The
 * filter depends on the click arriving before OnEndDrag clears _dragging.
 */
#include "logic/ClickMistake.h"

void ClickMistake::OnPointerClick(const Engine::PointerEvent& event) {
  if (_skipMistakeIfDragged && _dragging) return;
  Vexalo::UserMistakeMarker* marker = _mistakeMarker.Get();
  if (marker == nullptr) return;
  if (_precisePosition)
    marker->ShowMarker(event, {});
  else
    marker->ShowMarker(Node(), {});
}

void ClickMistake::OnBeginDrag(const Engine::PointerEvent&) { _dragging = true; }

void ClickMistake::OnDrag(const Engine::PointerEvent&) {}

void ClickMistake::OnEndDrag(const Engine::PointerEvent&) { _dragging = false; }
