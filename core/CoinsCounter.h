// CoinsCounter: shows the coin balance as decimal text. While enabled it follows the balance: it
// writes the current value when enabled and again after every change (Saves::SoftCurrency's
// OnChanged, subscribed when enabled and removed when disabled). Saves must be attached while the
// counter is enabled.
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
  void Configure(Engine::Ref<Engine::TextLabel> text, Engine::Ref<Engine::UiRect> coinTarget = nullptr) {
    _text = text;
    _coinTarget = coinTarget;
  }

 protected:
  void OnEnable() override;

 private:
  friend struct GameScreenTypes;  // registers the editor-set fields with the content registry
  void Refresh(std::int32_t balance);
  Engine::Ref<Engine::TextLabel> _text;
  Engine::Ref<Engine::UiRect> _coinTarget;
};

}  // namespace Vexalo
