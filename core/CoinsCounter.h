// CoinsCounter: shows the coin balance as decimal text. While enabled it follows the balance: it
// writes the current value when enabled, and after every change (Saves::SoftCurrency's OnChanged,
// subscribed while enabled) it counts from the number it shows to the new
// balance over `_countDuration` seconds of unscaled time (so an advert's stopped time scale does not
// hold it), ending on the balance exactly. A change during the count counts on from where it is.
// Saves must be attached while the counter is enabled.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <cstdint>

namespace Vexalo {

class CoinsCounter final : public Engine::Component {
 public:
  /// The point towards which coin effects fly; may be unset.
  Engine::UiRect* CoinTarget() const { return _coinTarget.Get(); }

  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::TextLabel> text, Engine::Ref<Engine::UiRect> coinTarget = nullptr,
                 float countDuration = 0.4f) {
    _text = text;
    _coinTarget = coinTarget;
    _countDuration = countDuration;
  }

  /// The number the counter shows now.
  std::int32_t Shown() const { return _shown; }
  /// True while it is still counting towards the balance.
  bool Counting() const { return _shown != _target; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  friend struct GameScreenTypes;  // registers the editor-set fields with the content registry
  void CountTo(std::int32_t balance);
  void Show(std::int32_t value);
  Engine::Ref<Engine::TextLabel> _text;
  Engine::Ref<Engine::UiRect> _coinTarget;
  float _countDuration = 0.4f;
  std::int32_t _shown = 0;
  std::int32_t _from = 0;
  std::int32_t _target = 0;
  float _elapsed = 0.0f;
};

}  // namespace Vexalo
