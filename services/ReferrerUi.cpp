/*
 * Reports, each time OnEnable runs, which panel is current and which one came before it. The ids
 * come from the UI, PanelName turns them into text, and the analytics adapter sends the pair.
 */
#include "services/ReferrerUi.h"

#include "core/GameSystem.h"
#include "services/AnalyticsAdapter.h"
#include "ui/UI.h"

namespace Vexalo {

using Modules::UI::PanelId;

// The returned views point at string literals, so they stay valid after the call. The texts end up
// in analytics events, so changing one splits that panel's data.
std::string_view ReferrerUi::PanelName(PanelId id) {
  switch (id) {
    case PanelId::Loading:
      return "Loading";
    case PanelId::MainMenu:
      return "MainMenu";
    case PanelId::LevelWin:
      return "LevelWin";
    case PanelId::LevelLose:
      return "LevelLose";
    case PanelId::GameScreen:
      return "GameScreen";
    case PanelId::Settings:
      return "Settings";
    case PanelId::NoMoreLevels:
      return "NoMoreLevels";
    case PanelId::Tips:
      return "Tips";
    case PanelId::NeedMoreCoins:
      return "NeedMoreCoins";
    case PanelId::SkipLevel:
      return "SkipLevel";
    case PanelId::RateUs:
      return "RateUs";
    case PanelId::Map:
      return "Map";
    case PanelId::Location:
      return "Location";
    case PanelId::OutOfCoins:
      return "OutOfCoins";
  }
  // Placed after the switch rather than in a default case, so compilers can still warn about a
  // panel id without a case.
  return "Unknown";
}

void ReferrerUi::OnEnable() {
  Modules::UI::UI* ui = Modules::UI::UI::Instance();
  AnalyticsAdapter* analytics = GameSystem::Instance().AnalyticsAdapter();
  // Before the stack has a panel there is nothing to report (and nowhere the player came from).
  if (ui == nullptr || analytics == nullptr || ui->StackDepth() == 0) return;
  analytics->LogReferrerUi(PanelName(ui->CurrentPanelId()), PanelName(ui->GetPreviousPanelId()));
}

}  // namespace Vexalo
