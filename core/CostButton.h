// CostButton: the common part of the game screen's buttons that cost coins (tip, skip, restart).
// Whenever it is enabled it writes its price: the cost from the game settings as decimal text with
// the coin icon shown, or its free text with the icon hidden when the cost is 0 or less.
// While enabled it also follows the coin balance (Saves::SoftCurrency's OnChanged) and dims the
// Button on its node while the balance is below the price (Button::SetDimmed): the button looks
// disabled but still answers a press, which then offers the pop-up that says what is missing. Saves
// must be attached while it is enabled.
#pragma once

#include "core/GameSettings.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

#include <cstdint>
#include <string_view>

namespace Vexalo {

class CostButton : public Engine::Component {
 public:
  /// The label that shows the price, and the coin icon's node (either may be unset).
  const Engine::Ref<Engine::TextLabel>& Text() const { return _text; }
  const Engine::Ref<Engine::SceneNode>& Coin() const { return _coin; }

  static constexpr std::string_view FreeKey = "price_free";

  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::TextLabel> text, Engine::Ref<Engine::SceneNode> coin) {
    _text = text;
    _coin = coin;
  }

  /// Writes the price and the dimming now (OnEnable does it too). Without game settings nothing
  /// changes.
  void RefreshPrice();

 protected:
  void OnEnable() override;
  /// The price this button shows.
  virtual std::int32_t Cost(const GameSettings& settings) const = 0;
  /// The text shown instead of a price of 0 or less, in English for a world without translation
  /// tables (the tables' FreeKey).
  virtual std::string_view FreeText() const = 0;

 private:
  friend struct GameScreenTypes;  // registers the editor-set fields with the content registry
  void BalanceChanged(std::int32_t balance);
  Engine::Ref<Engine::TextLabel> _text;
  Engine::Ref<Engine::SceneNode> _coin;
};

}  // namespace Vexalo
