// OpenLocationButton: a button (on the main menu) that opens the location panel with the current
// location, taken from the map manager each time the button is enabled.
#pragma once

#include "map/MapManager.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Vexalo {

class OpenLocationButton final : public Engine::Component {
 public:
  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<MapManager> mapManager, Engine::Ref<Engine::Image> icon = nullptr) {
    _mapManager = mapManager;
    _icon = icon;
  }

  /// Bound to the button's click: opens the location panel with the location.
  void OpenLocation();

 protected:
  void OnEnable() override;

 private:
  friend struct MapTypes;
  Engine::Ref<MapManager> _mapManager;
  Engine::Ref<Engine::Image> _icon;
  LocationPtr _location;
};

}  // namespace Vexalo
