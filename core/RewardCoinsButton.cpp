#include "core/RewardCoinsButton.h"

#include "core/Coins.h"
#include "core/GameSystem.h"
#include "core/PopUp.h"
#include "core/StringConstants.h"
#include "ui/TextFormat.h"

namespace Vexalo {

namespace {

std::int32_t RewardedAmount() {
  const GameSettings* settings = GameSystem::Instance().GameSettings();
  return settings ? settings->WinLevelRewardedAmount() : 0;
}

}  // namespace

std::string RewardCoinsButton::Caption(std::int32_t amount) {
  return Modules::UI::FillPlaces("+{0} {1}", {std::to_string(amount), std::string(StringConstants::CoinSprite)});
}

void RewardCoinsButton::OnEnable() {
  if (Engine::TextLabel* text = _getText.Get()) text->SetText(Caption(RewardedAmount()));
  if (Engine::SceneNode* fx = _coinsFx.Get()) fx->SetActive(false);
}

void RewardCoinsButton::OnClick() {
  if (Engine::SceneNode* fx = _coinsFx.Get()) fx->SetActive(false);
  // The amount travels with the reward step, so coins earned by a video arrive even when the panel
  // has closed in the meantime; the effect shows only while the button is still there.
  PopUp::ShowRewardedVideo(
      [amount = RewardedAmount(), fx = _coinsFx] {
        Coins::Grant(amount);
        if (Engine::SceneNode* node = fx.Get()) node->SetActive(true);
      },
      AdPlacement::LevelWin);
}

}  // namespace Vexalo
