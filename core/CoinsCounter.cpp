#include "core/CoinsCounter.h"

#include "persistence/Saves.h"
#include "platform/scene/World.h"

#include <cmath>
#include <string>

namespace Vexalo {

void CoinsCounter::OnEnable() {
  auto& balance = Saves::SoftCurrency();
  _from = _target = balance.Value();
  Show(_target);
  Subscribe(balance.OnChanged, &CoinsCounter::CountTo);
}

void CoinsCounter::CountTo(std::int32_t balance) {
  _from = _shown;
  _target = balance;
  _elapsed = 0.0f;
  if (_countDuration <= 0.0f) Show(_target);
}

void CoinsCounter::Update() {
  if (!Counting()) return;
  _elapsed += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
  if (_elapsed >= _countDuration) {
    Show(_target);
    return;
  }
  const double t = _elapsed / _countDuration;
  Show(static_cast<std::int32_t>(std::lround(_from + (static_cast<double>(_target) - _from) * t)));
}

void CoinsCounter::Show(std::int32_t value) {
  _shown = value;
  if (_text) _text->SetText(std::to_string(value));
}

}  // namespace Vexalo
