/*
 * Times a hold from the moment of the press and shows it on the indicator until it is complete.
 * Update does the timing; the release stops it and resets the display unless the bunny is hidden.
 */
#include "levels/Level58Bunny.h"

#include "platform/scene/Time.h"

#include <algorithm>

void Level58Bunny::ShowProgress(float fill, float alpha) {
  if (_fillImage) _fillImage->SetFillAmount(fill);
  if (_progressPanel) _progressPanel->SetAlpha(alpha);
}

void Level58Bunny::OnPointerDown(const Engine::PointerEvent& /*event*/) {
  _holding = true;
  _timeHideStart = GetTime().GameTime();
}

void Level58Bunny::Update() {
  if (!_holding || _hidden) return;
  const float p = static_cast<float>((GetTime().GameTime() - _timeHideStart) / _timeToHide);
  // At p = 0.1 this gives 0.5, half visible; below 0.05 it is clamped to 0, so a brief tap shows
  // no panel.
  ShowProgress(p, std::clamp(p * 10.0f - 0.5f, 0.0f, 1.0f));
  if (p <= 1.0f) return;
  _hidden = true;
  _onHide.Invoke();
}

void Level58Bunny::OnPointerUp(const Engine::PointerEvent& /*event*/) {
  _holding = false;
  if (!_hidden) ShowProgress(0.0f, 0.0f);
}
