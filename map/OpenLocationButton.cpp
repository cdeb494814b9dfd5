/*
 * Fetches the current location on enable and hands that stored one to the panel on a click;
 * without a map manager the earlier value stays.
 */
#include "map/OpenLocationButton.h"

#include "ui/DataProvider.h"
#include "ui/UI.h"

namespace Vexalo {

void OpenLocationButton::OnEnable() {
  if (const MapManager* map = _mapManager.Get()) _location = map->GetCurrentLocation();
}

void OpenLocationButton::OpenLocation() {
  const auto data = Modules::UI::DataProvider::Of(_location);
  if (auto* panels = Modules::UI::UI::Instance()) panels->Open(Modules::UI::PanelId::Location, &data);
}

}  // namespace Vexalo
