/*
 * Recomputes the bandit's x each frame from the police car's x plus the gap measured in Start.
 * Past the limit Update stops following, and the Restart routine, guarded by _reseting against a
 * second start, brings the car back.
 */
#include "levels/BanditCar.h"

#include <algorithm>

void BanditCar::Start() {
  if (!_banditRt || !_policeRt) return;
  _offset = _banditRt->AnchoredPosition().x - _policeRt->AnchoredPosition().x;
  _minPos = _banditRt->AnchoredPosition().x;
}

void BanditCar::OnPointerDown(const Engine::PointerEvent& /*event*/) { _holding = true; }

void BanditCar::OnPointerUp(const Engine::PointerEvent& /*event*/) { _holding = false; }

void BanditCar::Update() {
  if (!_banditRt || !_policeRt) return;
  const Engine::Vector2 bandit = _banditRt->AnchoredPosition();
  if (bandit.x > _resetPosition) {
    if (!_reseting) StartRoutine(Restart());
    return;
  }
  if (_holding) return;
  float x = std::max(_policeRt->AnchoredPosition().x + _offset, _minPos);
  // During a drag the bandit only moves forward: at x 300, with the police car at 100 and a gap of
  // 150, it stays at 300, not 250.
  if (_policeSwipe && _policeSwipe->Dragging()) x = std::max(x, bandit.x);
  _banditRt->SetAnchoredPosition({x, bandit.y});
}

Engine::Routine BanditCar::Restart() {
  _reseting = true;
  if (_mistake) _mistake->ShowMarker(Engine::Vector2{0.0f, 0.0f});
  if (_policeSwipe) _policeSwipe->SetEnabled(false);
  co_await Engine::WaitSeconds(_returnTiming);
  if (_policeSwipe) {
    _policeSwipe->OnEndDrag();
    _policeSwipe->SetEnabled(true);
  }
  if (_banditRt && _policeRt)
    _banditRt->SetAnchoredPosition({_policeRt->AnchoredPosition().x + _offset, _banditRt->AnchoredPosition().y});
  _reseting = false;
}
