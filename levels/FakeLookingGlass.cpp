/*
 * Carries one press through to a mistake: press and drag both position the glass through Place,
 * and release hides it and shows the marker.
 */
#include "levels/FakeLookingGlass.h"

#include "input/FingerPoint.h"

void FakeLookingGlass::Place(const Engine::PointerEvent& event) {
  if (!_lookingGlass || !_fullscreen) return;
  _lookingGlass->SetAnchoredPosition(
      Vexalo::FingerPoint(event.Position, *_lookingGlass, _fullscreen->GetRect().Size()));
}

void FakeLookingGlass::OnPointerDown(const Engine::PointerEvent& event) {
  if (_lookingGlass) _lookingGlass->Node().SetActive(true);
  // Without this the glass would stay where the previous press left it until the first drag event.
  Place(event);
}

void FakeLookingGlass::OnDrag(const Engine::PointerEvent& event) { Place(event); }

void FakeLookingGlass::OnPointerUp(const Engine::PointerEvent& /*event*/) {
  if (_lookingGlass) _lookingGlass->Node().SetActive(false);
  if (_mistakeMarker && _mistakePoint) _mistakeMarker->ShowMarker(*_mistakePoint, nullptr);
}
