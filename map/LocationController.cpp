/*
 * Keeps at most one location screen under this panel. SetData stores the location and runs Init,
 * which replaces the current screen with one made from the location's template; disabling the
 * panel removes it.
 */
#include "map/LocationController.h"

#include "core/GameEvents.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "ui/DataProvider.h"
#include "ui/UI.h"

namespace Vexalo {

using Modules::UI::DataProvider;
using Modules::UI::PanelId;
using Modules::UI::UI;

void LocationController::SetData(const Modules::UI::IDataProvider& data) {
  _location = data.GetData<LocationPtr>();
  Init();
}

void LocationController::Init() {
  // The old screen goes before any check, so a null location or a missing template leaves the
  // panel empty instead of showing the previous location.
  DestroyScreen();
  if (!_location) return;
  if (!_location->LocationComponent()) {
    Engine::Log::Error("Location {} has no location screen", _location->Id());
    return;
  }
  Engine::SceneNode& screen = GetWorld().Instantiate(*_location->LocationComponent(), &Node());
  // The node is remembered before its component is checked, so DestroyScreen can remove it even
  // when it carries no ILocationScreen.
  _screenNode = screen;
  auto* component = screen.GetComponent<ILocationScreen>();
  if (component == nullptr) {
    Engine::Log::Error("Location {} has no location screen", _location->Id());
    return;
  }
  const MapManager* map = _mapManager.Get();
  // Without a map manager the screen is told that there is no next location.
  component->CreateLocation(_camera.Get(), _location, map != nullptr && map->IsNextLocationAvailable());
}

void LocationController::ShowNextLocation() {
  const MapManager* map = _mapManager.Get();
  const DataProvider data = DataProvider::Of(map != nullptr ? map->GetNextLocation() : LocationPtr());
  if (UI* panels = UI::Instance()) panels->Open(PanelId::Map, &data);
}

void LocationController::OnEnable() {
  if (GameEvents* hub = GameEvents::Instance())
    Subscribe(hub->OnShowNextLocation, &LocationController::ShowNextLocation);
}

void LocationController::OnDisable() { DestroyScreen(); }

void LocationController::DestroyScreen() {
  if (Engine::SceneNode* screen = _screenNode.Get()) GetWorld().Destroy(*screen);
  // Clearing the reference makes a repeated call do nothing.
  _screenNode = nullptr;
}

}  // namespace Vexalo
