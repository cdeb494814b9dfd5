#include "core/StartUpSteps.h"

#include "core/GameEvents.h"
#include "core/GameSystem.h"
#include "persistence/Saves.h"
#include "platform/scene/Log.h"
#include "platform/services/DeviceInfo.h"
#include "ui/UI.h"

namespace Vexalo {

Engine::Routine OpenPanel::Do() {
  if (Modules::UI::UI* panels = Modules::UI::UI::Instance())
    panels->Open(_panelId);
  else
    Engine::Log::Error("OpenPanel: there is no panel stack");
  co_await Engine::NextFrame();
}

Engine::Routine SetActiveObject::Do() {
  for (const auto& object : _objects)
    if (object) object->SetActive(_setActive);
  co_await Engine::NextFrame();
}

Engine::Routine StartGameFromLoading::Do() {
  GameEvents* hub = GameEvents::Instance();
  if (hub == nullptr) Engine::Log::Error("StartGameFromLoading: there is no event hub; the game cannot start");
  bool first = false;
  {
    // The marker, the vibration default and the starting coins in one write: a crash in between
    // would leave every later launch without its starting coins.
    const auto batch = Saves::Batch();
    first = Saves::IsFirstApplicationStart();
    if (first) {
      const int apiLevel =
          hub != nullptr ? Engine::DeviceInfo::Of(hub->GetWorld()).ApiLevel() : Engine::DeviceInfo::DefaultApiLevel;
      Saves::VibrationSetting().SetValue(apiLevel > VibrationApiLevel ? 1 : 0);
      if (const GameSettings* settings = GameSystem::Instance().GameSettings())
        Saves::SoftCurrency().SetValue(settings->InitCoins());
    }
  }
  if (first) {
    if (hub != nullptr) {
      hub->OnPlayLevel.Raise();
      // A first level that does not load (its error is logged where it failed) opens no game screen,
      // and the loading panel offers no way on: the main menu does (its play button tries again).
      Modules::UI::UI* panels = Modules::UI::UI::Instance();
      if (panels != nullptr && panels->StackDepth() > 0 && panels->CurrentPanelId() == Modules::UI::PanelId::Loading) {
        Engine::Log::Error("StartGameFromLoading: the first level did not start; opening the main menu");
        hub->OnMainMenu.Raise();
      }
    }
  } else if (hub != nullptr) {
    hub->OnMainMenu.Raise();
  }
  co_await Engine::NextFrame();
}

}  // namespace Vexalo
