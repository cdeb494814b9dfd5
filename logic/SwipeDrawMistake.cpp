/*
 * Forwards the stroke checker's mistake event to the marker, looking the checker up again on each
 * enable.
 */
#include "logic/SwipeDrawMistake.h"

void SwipeDrawMistake::OnEnable() {
  _swipeDrawCheckerBase = GetComponent<SwipeDrawCheckerBase>();
  if (SwipeDrawCheckerBase* checker = _swipeDrawCheckerBase.Get())
    Subscribe(checker->OnMistake, &SwipeDrawMistake::Mistake);
}

void SwipeDrawMistake::Mistake() {
  if (Vexalo::UserMistakeMarker* marker = _userMistakeMarker.Get()) marker->ShowMarker(marker->Node(), {});
}
