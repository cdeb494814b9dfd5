/*
 * Redraws the buttons' lock state and, when a location is handed in, leads on to its panel.
 * SetData redraws before it checks its data, so even an empty location leaves the buttons up to
 * date. ShowLocation then runs as a routine, because it has to wait for the unlock animation.
 */
#include "map/MapController.h"

#include "persistence/Saves.h"
#include "platform/scene/Log.h"
#include "ui/DataProvider.h"
#include "ui/UI.h"

namespace Vexalo {

using Modules::UI::DataProvider;
using Modules::UI::PanelId;
using Modules::UI::UI;

void MapController::BuildMap() {
  for (const auto& reference : _locationButtons) {
    ILocationButton* button = reference.Get();
    if (button == nullptr) continue;
    if (button->IsLocked())
      button->Locked();
    else
      button->Unlocked();
  }
}

void MapController::SetData(const Modules::UI::IDataProvider& data) {
  BuildMap();
  LocationPtr location = data.GetData<LocationPtr>();
  if (!location) {
    Engine::Log::Error("Location doesn't exist");
    return;
  }
  StartRoutine(ShowLocation(std::move(location)));
}

Engine::Routine MapController::ShowLocation(LocationPtr location) {
  // Saved before the button search, so the location becomes the current one even when no button
  // stands for it and the main menu opens.
  Saves::Location().SetValue(location->Id());
  ILocationButton* button = nullptr;
  for (const auto& reference : _locationButtons) {
    ILocationButton* candidate = reference.Get();
    const LocationPtr shown = candidate != nullptr ? candidate->Location() : nullptr;
    if (shown && shown->Id() == location->Id()) {
      button = candidate;
      break;
    }
  }
  if (button == nullptr) {
    if (UI* panels = UI::Instance()) panels->Open(PanelId::MainMenu);
    co_return;
  }
  co_await Engine::WaitFor(button->Unlock());
  const DataProvider data = DataProvider::Of(location);
  if (UI* panels = UI::Instance()) panels->Open(PanelId::Location, &data);
}

}  // namespace Vexalo
