/*
 * Starts play through the event hub, then may lay the rate-us panel over it; without game settings
 * only the event is raised.
 */
#include "core/NextLevelButton.h"

#include "core/GameEvents.h"
#include "core/GameSystem.h"
#include "persistence/Saves.h"
#include "ui/UI.h"

namespace Vexalo {

void NextLevelButton::OnClick() {
  RaiseOnHub(&GameEvents::OnPlayLevel);
  const GameSettings* settings = GameSystem::Instance().GameSettings();
  if (_showRateUs && settings && Saves::LevelComplete().Value() == settings->ShowRateUsLevel())
    if (auto* ui = Modules::UI::UI::Instance()) ui->Open(Modules::UI::PanelId::RateUs, nullptr);
}

}  // namespace Vexalo
