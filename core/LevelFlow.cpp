// The small button and label components of the level flow.
#include "core/DebugPanelButton.h"
#include "core/DestroyGameLevel.h"
#include "core/GameEvents.h"
#include "core/GameSystem.h"
#include "core/LevelCounter.h"
#include "core/NextLevelButton.h"
#include "core/NoMoreLevelsOkButton.h"
#include "core/PlayLevelButton.h"
#include "core/RestartLevel.h"
#include "core/ShowDebugRestartLevelButton.h"
#include "persistence/Saves.h"
#include "platform/scene/World.h"
#include "platform/services/Localization.h"
#include "ui/PanelTransition.h"
#include "ui/TextFormat.h"
#include "ui/UI.h"

#include <string>

namespace Vexalo {

void PlayLevelButton::OnClick() { RaiseOnHub(&GameEvents::OnPlayLevel); }

void NextLevelButton::OnClick() {
  RaiseOnHub(&GameEvents::OnPlayLevel);
  const GameSettings* settings = GameSystem::Instance().GameSettings();
  // The match is exact: with a setting of 10 the panel opens at 10 completed levels, not at 11.
  if (_showRateUs && settings && Saves::LevelComplete().Value() == settings->ShowRateUsLevel())
    if (auto* ui = Modules::UI::UI::Instance()) ui->Open(Modules::UI::PanelId::RateUs, nullptr);
}

void RestartLevel::OnClick() {
  // LevelManager::LoadLevel uses this number as a zero-based index, so after winning level 5 the
  // step from 5 to 4 selects level 5 again. It must come before the event, whose handlers may load
  // at once.
  Saves::LevelComplete().Add(-1);
  RaiseOnHub(&GameEvents::OnPlayLevel);
}

void ShowDebugRestartLevelButton::OnEnable() {
  // Sets the state both ways, so a button left hidden in the scene appears in development builds.
  if (_button) _button->SetActive(GetWorld().IsDevelopmentBuild());
}

void NoMoreLevelsOkButton::OnClick() {
  RaiseOnHub(&GameEvents::OnMainMenu);
  // The event's subscribers may already have removed the panel, hence the test after raising.
  if (_panel) Modules::UI::DestroyPopUp(*_panel);
}

void DestroyGameLevel::DestroyLevel() { RaiseOnHub(&GameEvents::OnDestroyLevel); }

void LevelCounter::Start() {
  // The subscription reports later level starts only, so the first text is written here.
  Refresh();
  if (GameEvents* hub = GameEvents::Instance()) SubscribeUntilDestroyed(hub->OnLevelStart, &LevelCounter::Refresh);
}

void LevelCounter::Refresh(LevelInfoPtr) {
  if (!_text) return;
  const auto* localization = GetWorld().GetSystem<Engine::Localization>();
  _text->SetText(Modules::UI::FillPlaces(Engine::LocalizedText::TextOr(localization, TextKey, EnglishText),
                                         {std::to_string(Saves::LevelComplete().Value() + 1)}));
}

void DebugPanelButton::Start() {
  // Hides the button whatever the build, unlike ShowDebugRestartLevelButton.
  if (_button && _button->ActiveSelf()) _button->SetActive(false);
}

}  // namespace Vexalo
