/*
 * Shows a hammer count as a share of a target and animates it from one count to another. Init
 * stores the numbers, stops an earlier fill and then either starts FillRoutine or finishes at
 * once. Each step is drawn by SetFill, which divides by the stored target, so the target must be
 * set first.
 */
#include "map/LocationProgressBar.h"

#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vexalo {

void LocationProgressBar::ShowFx(bool shown) {
  if (Engine::SceneNode* fx = _fx.Get()) fx->SetActive(shown);
}

void LocationProgressBar::SetFill(float value) {
  // A target of 0 or below counts as reached (see the header).
  const float fraction = _target > 0 ? value / static_cast<float>(_target) : 1.0f;
  if (Engine::Image* bar = _fillImage.Get()) bar->SetFillAmount(fraction);
  // The picture follows the fill the bar image reports, so the two agree; without a bar image the
  // fraction is limited here.
  const float shown = _fillImage ? _fillImage->FillAmount() : std::clamp(fraction, 0.0f, 1.0f);
  if (Engine::Image* hammer = _hammer.Get()) hammer->SetFillAmount(shown);
  // For example, 29 of 40 is 72.5 and shows as 72%, while 50 of 40 is 125 and shows as 100%.
  // Clamping before the cast also keeps large values within the range of int.
  const int percent = static_cast<int>(std::clamp(std::trunc(fraction * 100.0f), 0.0f, 100.0f));
  if (Engine::TextLabel* label = _percent.Get()) label->SetText(std::to_string(percent) + "%");
  if (percent == 100) ShowFx(true);
}

void LocationProgressBar::Init(std::int32_t from, std::int32_t to, std::int32_t target, float delay,
                               std::function<void()> callback) {
  _from = from;
  _to = to;
  _target = target;
  _delay = delay;
  // An earlier fill is stopped first, so two routines never write to the bar in turn.
  if (_fill) StopRoutine(_fill);
  SetFill(static_cast<float>(from));
  if (target > 0 && from < target) {
    _fill = StartRoutine(FillRoutine(std::move(callback)));
    return;
  }
  ShowFx(true);
  if (callback) callback();
}

Engine::Routine LocationProgressBar::FillRoutine(std::function<void()> callback) {
  SetFill(static_cast<float>(_from));
  co_await Engine::WaitSeconds(_delay);
  const double start = GetTime().GameTime();
  const double end = start + _duration;
  const auto change = static_cast<float>(_to - _from);
  while (GetTime().GameTime() < end) {
    const auto t = static_cast<float>((GetTime().GameTime() - start) / _duration);
    SetFill(_fillCurve.Evaluate(t) * change + static_cast<float>(_from));
    co_await Engine::NextFrame();
  }
  SetFill(_fillCurve.Evaluate(1.0f) * change + static_cast<float>(_from));
  if (callback) callback();
}

void LocationProgressBar::OnDisable() { ShowFx(false); }

}  // namespace Vexalo
