/*
 * Holds the level record handed over by SetData until a confirmation spends coins on it through
 * Coins, then closes through PopUp whatever the outcome.
 */
#include "core/SkipLevelComponent.h"

#include "core/Coins.h"
#include "core/GameEvents.h"
#include "core/GameSystem.h"
#include "core/PopUp.h"
#include "platform/scene/Log.h"

namespace Vexalo {

void SkipLevelComponent::SetData(const Modules::UI::IDataProvider& data) {
  // A null record leaves the one already kept in place.
  if (LevelInfoPtr info = data.GetData<LevelInfoPtr>()) _levelInfo = std::move(info);
}

void SkipLevelComponent::SkipButton() {
  // The node can outlive the press that closed it, and a second press would charge again.
  if (PopUp::Closing(*this)) return;
  const GameSettings* settings = GameSystem::Instance().GameSettings();
  if (!_levelInfo || settings == nullptr) {
    Engine::Log::Error("Skip level: no level to skip");
  } else if (!Coins::TrySkipLevel(_levelInfo, settings->SkipLevelCost())) {
    RaiseOnHub(&GameEvents::OnNeedMoreCoins);
  }
  ClosePanel();
}

void SkipLevelComponent::ClosePanel() { PopUp::Close(*this); }

}  // namespace Vexalo
