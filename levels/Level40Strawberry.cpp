/*
 * Counts growth steps from taps and holds and turns each count into a scale or the melt. A press
 * arms a timer, Update spends it while held, and the release adds a step only if Update added
 * none.
 */
#include "levels/Level40Strawberry.h"

#include "platform/scene/Time.h"

double Level40Strawberry::Now() const { return GetTime().GameTime(); }

void Level40Strawberry::Awake() { ApplySize(); }

void Level40Strawberry::ApplySize() {
  // With three sizes, steps 0 to 2 set a scale and step 3 melts; later taps still raise the count
  // but end at the _melt check.
  if (_currentSize >= static_cast<int>(_sizes.size())) {
    if (_melt) return;
    _melt = true;
    _onMelt.Invoke();
    return;
  }
  const float s = _sizes[static_cast<std::size_t>(_currentSize)];
  if (_rt) _rt->SetLocalScale({s, s, s});
}

void Level40Strawberry::OnPointerDown(const Engine::PointerEvent& /*event*/) {
  _holding = true;
  _longTap = false;
  _meltNextTime = Now() + _timeToMeltStep;
}

void Level40Strawberry::Update() {
  if (!_holding || _melt || Now() <= _meltNextTime) return;
  _longTap = true;
  ++_currentSize;
  ApplySize();
  _meltNextTime = Now() + _timeToMeltStep;
}

void Level40Strawberry::OnPointerUp(const Engine::PointerEvent& /*event*/) {
  if (!_longTap) {
    ++_currentSize;
    ApplySize();
  }
  _holding = false;
}
