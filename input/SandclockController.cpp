/*
 * Moves or rotates one root element from the events of two halves. With both halves touched,
 * Touched stores the starting angle that Dragged later subtracts; with one, Dragged moves the
 * root. Once _complete is set, both handlers return at once.
 */
#include "input/SandclockController.h"

#include "input/FingerPoint.h"
#include "input/PlaneMath.h"

#include <cmath>

void SandclockController::OnEnable() {
  // The subscriptions are dropped when the controller is disabled; a half that is gone is skipped.
  for (SandclockRotatePart* part : {_top.Get(), _bottom.Get()}) {
    if (part == nullptr) continue;
    Subscribe(part->OnTouched, &SandclockController::Touched);
    Subscribe(part->OnDragged, &SandclockController::Dragged);
  }
  if (_rotateRoot) _positionDefault = _rotateRoot->AnchoredPosition();
}

bool SandclockController::BothTouching() const { return _top && _bottom && _top->Touching && _bottom->Touching; }

float SandclockController::FingerAngle() const {
  return Vexalo::SignedAngle({0.0f, 1.0f}, _top->PointerData.Position - _bottom->PointerData.Position);
}

// The argument is unused because each part updates Touching before raising the event, so
// BothTouching already reflects this press or release.
void SandclockController::Touched(bool) {
  if (_complete) return;
  if (BothTouching()) {
    _angleStart = FingerAngle();
    return;
  }
  if (!_rotateRoot) return;
  _rotateRoot->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  _rotateRoot->SetAnchoredPosition(_positionDefault);
}

void SandclockController::Dragged(const Engine::PointerEvent& event, Engine::Vector2 offset) {
  if (_complete || !_rotateRoot) return;
  if (BothTouching()) {
    // With a start of 10 and the fingers now at 55 degrees the turn is 45, which exceeds a limit
    // of 40 but not one of 45.
    const float turn = FingerAngle() - _angleStart;
    _rotateRoot->SetLocalEulerAngles({0.0f, 0.0f, turn});
    if (std::abs(turn) > _angleToRotate) {
      _complete = true;
      _onRotate.Invoke();
    }
    return;
  }
  if (!_fullscreen) return;
  const Engine::Vector2 finger = Vexalo::FingerPoint(event.Position, *_rotateRoot, _fullscreen->GetRect().Size());
  const Engine::Vector2 position = offset + finger;
  _rotateRoot->SetLocalPosition({position.x, position.y, 0.0f});
}
