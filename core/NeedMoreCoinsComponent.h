// NeedMoreCoinsComponent: the need-more-coins pop-up (PanelId::NeedMoreCoins). It offers
// BaseRewardedAmount coins for a rewarded video; the amount is taken and shown whenever it is enabled.
// It opens when the player asks for coins or a purchase fell short; `_balanceText` says where the
// player stands: the translation of `_balanceKey` with the balance for {0}, written when enabled.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Localization.h"
#include "platform/ui/TextLabel.h"

#include <cstdint>

namespace Vexalo {

class NeedMoreCoinsComponent final : public Engine::Component {
 public:
  /// Bound to the watch button: asks for a rewarded video (placement NeedMoreCoins). Its reward step
  /// adds the offered coins to the balance, even if the pop-up was closed in the meantime, and
  /// closes the pop-up if it is still open. A video that is not available or that ends without
  /// reward changes nothing.
  void WatchRewardedVideo();
  /// Bound to the close button: destroys the pop-up's node.
  void ClosePanel();

  /// The coins offered.
  std::int32_t Coins() const { return _coins; }

  void Configure(Engine::Ref<Engine::TextLabel> coinsText) { _coinsText = coinsText; }

 protected:
  void OnEnable() override;

 private:
  friend struct GameScreenTypes;  // registers the editor-set fields with the content registry
  Engine::Ref<Engine::TextLabel> _coinsText;
  Engine::Ref<Engine::TextLabel> _balanceText;
  Engine::LocalizedText _balanceKey;
  std::int32_t _coins = 0;
};

}  // namespace Vexalo
