// LocationController: the location panel. Opened with a location, it instantiates the location's
// screen (Location::LocationComponent) under its own node and hands it the location; the screen lives
// while the controller is enabled and is destroyed when it is disabled. While enabled it answers the
// game event OnShowNextLocation by opening the map with the next location, which the map unlocks
// along its path and then opens here.
#pragma once

#include "map/ILocationScreen.h"
#include "map/MapManager.h"
#include "platform/scene/Component.h"
#include "platform/ui/Camera.h"
#include "ui/PanelInterfaces.h"

namespace Vexalo {

class LocationController final : public Engine::Component, public Modules::UI::IDataConsumer {
 public:
  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::Camera> camera, Engine::Ref<MapManager> mapManager) {
    _camera = camera;
    _mapManager = mapManager;
  }

  /// Keeps the location and runs Init.
  void SetData(const Modules::UI::IDataProvider& data) override;
  /// Instantiates the location's screen and calls its CreateLocation. Logs "Location <id> has no
  /// location screen" and shows nothing when the template is missing or its root carries no screen.
  void Init();
  /// Opens the map with the next location (an empty one when there is none; the map logs it).
  void ShowNextLocation();

  /// The live screen's node, or null.
  Engine::SceneNode* LocationScreen() const { return _screenNode.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct MapTypes;
  void DestroyScreen();

  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<MapManager> _mapManager;
  LocationPtr _location;
  Engine::Ref<Engine::SceneNode> _screenNode;
};

}  // namespace Vexalo
