#include "core/NeedMoreCoinsComponent.h"

#include "core/Coins.h"
#include "core/GameSystem.h"
#include "core/PopUp.h"
#include "platform/scene/World.h"
#include "platform/services/Localization.h"
#include "ui/TextFormat.h"

#include <string>

namespace Vexalo {

void NeedMoreCoinsComponent::OnEnable() {
  const GameSettings* settings = GameSystem::Instance().GameSettings();
  _coins = settings ? settings->BaseRewardedAmount() : 0;
  if (_coinsText) _coinsText->SetText(std::to_string(_coins));
  if (_balanceText)
    _balanceText->SetText(Modules::UI::FillPlaces(_balanceKey.Text(GetWorld().GetSystem<Engine::Localization>()),
                                                  {std::to_string(Coins::Balance())}));
}

void NeedMoreCoinsComponent::WatchRewardedVideo() {
  if (PopUp::Closing(*this)) return;
  // The amount travels with the reward step: a player who watched the video gets the coins even if
  // the pop-up is gone by the time the reward arrives.
  PopUp::ShowRewardedVideo(
      [amount = _coins, panel = Engine::Ref<NeedMoreCoinsComponent>(this)] {
        Coins::Grant(amount);
        if (panel) panel->ClosePanel();
      },
      AdPlacement::NeedMoreCoins);
}

void NeedMoreCoinsComponent::ClosePanel() { PopUp::Close(*this); }

}  // namespace Vexalo
