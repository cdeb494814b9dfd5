// MapController: the map panel. Opened with a location (the next one, once the current location is
// complete), it shows every location's button as locked or unlocked, makes that location the current
// one (preference "Location"), plays its button's unlock animation and then opens the location panel
// with it; when no button stands for the location it opens the main menu instead. Every opening
// (with data or without, as from the main menu's map button) first shows the buttons as the save
// files say, so a location the player has built in never shows its padlock; opened with an empty
// location it logs "Location doesn't exist".
#pragma once

#include "map/ILocationButton.h"
#include "platform/scene/Component.h"
#include "ui/PanelInterfaces.h"

#include <vector>

namespace Vexalo {

class MapController final : public Engine::Component, public Modules::UI::IDataConsumer {
 public:
  /// Sets the editor field from code (scenes built by code and tests).
  void Configure(std::vector<Engine::Ref<ILocationButton>> locationButtons) {
    _locationButtons = std::move(locationButtons);
  }

  const std::vector<Engine::Ref<ILocationButton>>& LocationButtons() const { return _locationButtons; }

  /// Shows each button locked or unlocked, in list order, without animation.
  void BuildMap();
  void SetData(const Modules::UI::IDataProvider& data) override;

 protected:
  void OnEnable() override { BuildMap(); }

 private:
  friend struct MapTypes;
  Engine::Routine ShowLocation(LocationPtr location);

  std::vector<Engine::Ref<ILocationButton>> _locationButtons;
};

}  // namespace Vexalo
