// The game screen: the coin rules, the buttons and coin counter, and the controller that sells tips,
// skips and restarts.
#include "core/BackButton.h"
#include "core/Coins.h"
#include "core/CoinsButton.h"
#include "core/CoinsCounter.h"
#include "core/GameEvents.h"
#include "core/GameScreenBackButton.h"
#include "core/GameScreenComponent.h"
#include "core/GameSystem.h"
#include "core/RestartLevelButton.h"
#include "core/SkipLevelButton.h"
#include "core/TipButton.h"
#include "persistence/Saves.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"
#include "ui/DataProvider.h"
#include "ui/UI.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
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

// ---- Coins -------------------------------------------------------------------------------------------

namespace Coins {

std::int32_t Balance() { return Saves::SoftCurrency().Value(); }

bool CanAfford(std::int32_t cost) { return Balance() >= std::max<std::int32_t>(cost, 0); }

bool TrySpend(std::int32_t cost) {
  if (!CanAfford(cost)) return false;
  if (cost > 0) Saves::SoftCurrency().SetValue(Balance() - cost);
  return true;
}

void Grant(std::int32_t amount) {
  if (amount <= 0) return;
  const std::int64_t total = std::int64_t{Balance()} + amount;
  Saves::SoftCurrency().SetValue(
      static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max())));
}

bool TrySkipLevel(const LevelInfoPtr& info, std::int32_t cost) {
  if (!info) return false;
  const auto batch = Saves::Batch();
  if (!TrySpend(cost)) return false;
  info->SkipLevel = true;
  RaiseOnHub(&GameEvents::OnSkipLevel, info);
  RaiseOnHub(&GameEvents::OnLevelWin);
  return true;
}

}  // namespace Coins

// ---- Buttons and the counter ---------------------------------------------------------------------------

void CostButton::OnEnable() {
  Subscribe(Saves::SoftCurrency().OnChanged, &CostButton::BalanceChanged);
  RefreshPrice();
}

void CostButton::RefreshPrice() {
  const GameSettings* settings = GameSystem::Instance().GameSettings();
  if (settings == nullptr) return;
  const std::int32_t cost = Cost(*settings);
  if (_text)
    _text->SetText(
        cost <= 0 ? Engine::LocalizedText::TextOr(GetWorld().GetSystem<Engine::Localization>(), FreeKey, FreeText())
                  : std::to_string(cost));
  if (_coin) _coin->SetActive(cost > 0);
  BalanceChanged(Coins::Balance());
}

// The balance is stored before its change is raised, so the coin rules read it as it now is.
void CostButton::BalanceChanged(std::int32_t) {
  const GameSettings* settings = GameSystem::Instance().GameSettings();
  if (settings == nullptr) return;
  if (auto* button = GetComponent<Engine::Button>()) button->SetDimmed(!Coins::CanAfford(Cost(*settings)));
}

void TipButton::OnClick() { RaiseOnHub(&GameEvents::OnTipButton); }
void SkipLevelButton::OnClick() { RaiseOnHub(&GameEvents::OnSkipLevelButton); }
void RestartLevelButton::OnClick() { RaiseOnHub(&GameEvents::OnRestartLevelButton); }
void GameScreenBackButton::OnClick() { RaiseOnHub(&GameEvents::OnMainMenu); }
void CoinsButton::OnClick() { RaiseOnHub(&GameEvents::OnNeedMoreCoins); }

void BackButton::OnClick() {
  if (UI* ui = UI::Instance()) ui->Back();
}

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

// ---- The game screen -----------------------------------------------------------------------------------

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
