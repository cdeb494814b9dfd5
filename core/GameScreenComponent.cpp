#include "core/GameScreenComponent.h"

#include "core/Coins.h"
#include "core/GameEvents.h"
#include "core/GameSystem.h"
#include "persistence/Saves.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/services/Localization.h"
#include "ui/DataProvider.h"
#include "ui/UI.h"

#include <functional>
#include <string>
#include <vector>

namespace Vexalo {

using Modules::UI::DataProvider;
using Modules::UI::PanelId;
using Modules::UI::UI;

namespace {

const GameSettings* Settings() {
  const GameSettings* settings = GameSystem::Instance().GameSettings();
  if (settings == nullptr) Engine::Log::Error("Game settings are not set");
  return settings;
}

}  // namespace

void GameScreenComponent::Start() {
  GameEvents* hub = GameEvents::Instance();
  if (hub == nullptr) return;
  SubscribeUntilDestroyed(hub->OnTipButton, &GameScreenComponent::ShowTips);
  SubscribeUntilDestroyed(hub->OnTipFree, &GameScreenComponent::ShowTipFree);
  SubscribeUntilDestroyed(hub->OnRestartLevelButton, &GameScreenComponent::RestartLevel);
  SubscribeUntilDestroyed(hub->OnSkipLevelButton, &GameScreenComponent::SkipLevel);
}

void GameScreenComponent::SetData(const Modules::UI::IDataProvider& data) {
  if (LevelInfoPtr info = data.GetData<LevelInfoPtr>()) _levelInfo = std::move(info);
  _hintCount = -1;
}

void GameScreenComponent::BackButton() { RaiseOnHub(&GameEvents::OnDestroyLevel); }

std::int32_t GameScreenComponent::HintTotal() const {
  if (!_levelInfo || !_levelInfo->Level) return 0;
  return static_cast<std::int32_t>(_levelInfo->Level->Hints().size());
}

void GameScreenComponent::ShowTips() {
  const GameSettings* settings = Settings();
  if (settings == nullptr) return;
  if (!TipCovered()) {
    CreateTipsPanel();  // every tip is revealed: shown again free of charge
    return;
  }
  const auto batch = Saves::Batch();
  if (!Coins::TrySpend(settings->TipCost())) {
    CreateOutOfCoinsPanel(&GameScreenComponent::RevealFreeTip, FreeTipQuestionKey, FreeTipQuestion,
                          settings->TipCost());
    return;
  }
  ShowTipAction();
}

void GameScreenComponent::ShowTipFree() {
  Engine::Log::Info("ShowTipFree");
  RevealFreeTip();
}

void GameScreenComponent::RevealFreeTip() {
  // A video that ends after the last tip was revealed some other way reveals nothing more: the
  // count never passes the last tip, so the level record and analytics stay true.
  if (TipCovered())
    ShowTipAction();
  else
    CreateTipsPanel();
}

void GameScreenComponent::ShowTipAction() {
  ++_hintCount;
  CreateTipsPanel();
  if (!_levelInfo) return;
  _levelInfo->Hint = _hintCount + 1;
  RaiseOnHub(&GameEvents::OnShowHints, _levelInfo);
}

void GameScreenComponent::RestartLevel() {
  const GameSettings* settings = Settings();
  if (settings == nullptr) return;
  const auto batch = Saves::Batch();
  if (Coins::TrySpend(settings->RestartCost()))
    RaiseOnHub(&GameEvents::OnRestartLevel);
  else
    RaiseOnHub(&GameEvents::OnNeedMoreCoins);
}

void GameScreenComponent::SkipLevel() {
  const GameSettings* settings = Settings();
  if (settings == nullptr) return;
  if (!Coins::CanAfford(settings->SkipLevelCost())) {
    CreateOutOfCoinsPanel(&GameScreenComponent::SkipLevelAction, FreeSkipQuestionKey, FreeSkipQuestion,
                          settings->SkipLevelCost());
    return;
  }
  // The confirmation charges the cost.
  if (UI* ui = UI::Instance()) {
    const DataProvider data = DataProvider::Of(_levelInfo);
    ui->CreateSinglePanel(PanelId::SkipLevel, &data);
  }
}

void GameScreenComponent::SkipLevelAction() { Coins::TrySkipLevel(_levelInfo, 0); }

void GameScreenComponent::CreateTipsPanel() const {
  UI* ui = UI::Instance();
  if (ui == nullptr) return;
  std::vector<Engine::LocalizedText> hints;
  if (_levelInfo && _levelInfo->Level) hints = _levelInfo->Level->Hints();
  const DataProvider data = DataProvider::Of(std::move(hints), std::int32_t{_hintCount});
  ui->CreateSinglePanel(PanelId::Tips, &data);
}

void GameScreenComponent::CreateOutOfCoinsPanel(void (GameScreenComponent::*action)(), std::string_view questionKey,
                                                std::string_view englishQuestion, std::int32_t price) {
  UI* ui = UI::Instance();
  if (ui == nullptr) return;
  std::function<void()> callback = [self = Engine::Ref<GameScreenComponent>(this), action] {
    if (self) (self.Get()->*action)();
  };
  const DataProvider data = DataProvider::Of(
      std::move(callback),
      Engine::LocalizedText::TextOr(GetWorld().GetSystem<Engine::Localization>(), questionKey, englishQuestion), price);
  ui->CreateSinglePanel(PanelId::OutOfCoins, &data);
}

}  // namespace Vexalo
