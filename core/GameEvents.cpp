#include "core/GameEvents.h"

#include "core/GameSystem.h"
#include "persistence/Saves.h"
#include "platform/scene/World.h"
#include "services/AdvertisingAdapter.h"
#include "ui/DataProvider.h"
#include "ui/SoundSystem.h"
#include "ui/UI.h"
#include "ui/VibrationSystem.h"

namespace Vexalo {

using Modules::UI::PanelId;
using Modules::UI::UI;

void GameEvents::Awake() {
  if (!_instance.Claim(*this)) return;
  SubscribeUntilDestroyed(OnMainMenu, &GameEvents::MainMenu);
  SubscribeUntilDestroyed(OnPlayLevel, &GameEvents::PlayLevel);
  SubscribeUntilDestroyed(OnRestartLevel, &GameEvents::RestartLevel);
  SubscribeUntilDestroyed(OnLevelComplete, &GameEvents::LevelComplete);
  SubscribeUntilDestroyed(OnLevelStart, &GameEvents::LevelStart);
  SubscribeUntilDestroyed(OnNoMoreLevelsAvailable, &GameEvents::NoMoreLevelsAvailable);
  SubscribeUntilDestroyed(OnNeedMoreCoins, &GameEvents::NeedMoreCoins);
}

void GameEvents::OnDestroy() { _instance.Release(*this); }

void GameEvents::MainMenu() {
  if (UI* ui = UI::Instance()) ui->Open(PanelId::MainMenu, nullptr);
  OnDestroyLevel.Raise();
}

void GameEvents::PlayLevel() {
  OnLoadLevel.Raise();
  if (AdvertisingAdapter* ads = GameSystem::Instance().AdvertisingAdapter())
    ads->ShowInterstitial(AdPlacement::PlayLevel);
}

void GameEvents::RestartLevel() { OnLoadLevel.Raise(); }

void GameEvents::LevelStart(LevelInfoPtr info) {
  if (UI* ui = UI::Instance()) {
    const Modules::UI::DataProvider data = Modules::UI::DataProvider::Of(std::move(info));
    ui->Open(PanelId::GameScreen, &data);
  }
}

void GameEvents::LevelComplete(LevelInfoPtr info) {
  Saves::LevelComplete().Add(1);
  if (info && info->SkipLevel) {
    OnPlayLevel.Raise();
    return;
  }
  if (UI* ui = UI::Instance()) ui->Open(PanelId::LevelWin, nullptr);
  if (SoundSystem* sound = SoundSystem::Instance()) {
    sound->MusicFadeIn();
    sound->PlaySound(SoundEvent::Win);
  }
  if (VibrationSystem* vibration = VibrationSystem::Instance()) vibration->PlayVibration(SoundEvent::Win);
}

void GameEvents::NoMoreLevelsAvailable() {
  if (UI* ui = UI::Instance()) ui->CreateSinglePanel(PanelId::NoMoreLevels, nullptr);
}

void GameEvents::NeedMoreCoins() {
  if (UI* ui = UI::Instance()) ui->CreateSinglePanel(PanelId::NeedMoreCoins, nullptr);
}

}  // namespace Vexalo
