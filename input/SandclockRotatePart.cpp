/*
 * Counts presses and releases on one half and passes its drag steps on with the offset taken at
 * the press.
 */
#include "input/SandclockRotatePart.h"

#include "input/FingerPoint.h"

void SandclockRotatePart::OnPointerDown(const Engine::PointerEvent& event) {
  if (_rectTransform && _fullScreenParent) {
    const Engine::Vector2 finger =
        Vexalo::FingerPoint(event.Position, *_rectTransform, _fullScreenParent->GetRect().Size());
    _dragOffset = _rectTransform->AnchoredPosition() - finger;
  }
  // Stored before UpdateTouch, since SandclockController reads PointerData while handling
  // OnTouched.
  PointerData = event;
  ++_touches;
  UpdateTouch();
}

void SandclockRotatePart::OnPointerUp(const Engine::PointerEvent&) {
  --_touches;
  UpdateTouch();
}

void SandclockRotatePart::OnDrag(const Engine::PointerEvent& event) {
  PointerData = event;
  OnDragged.Raise(event, _dragOffset);
}

// A second finger on the same half, taking the count from 1 to 2, raises nothing.
void SandclockRotatePart::UpdateTouch() {
  if (Touching && _touches == 0) {
    Touching = false;
    OnTouched.Raise(false);
  } else if (!Touching && _touches > 0) {
    Touching = true;
    OnTouched.Raise(true);
  }
}
