/*
 * Turns the saved location id into a position in the list, from which the current and the next
 * location are found. The position is searched afresh on each call, so a changed preference takes
 * effect at once.
 */
#include "map/MapManager.h"

#include "persistence/Saves.h"
#include "platform/scene/Log.h"

#include <algorithm>

namespace Vexalo {

std::string MapManager::GetCurrentLocationId() const {
  const std::string& saved = Saves::Location().Value();
  if (!saved.empty()) return saved;
  return _locations.empty() || !_locations.front() ? std::string() : _locations.front()->Id();
}

std::ptrdiff_t MapManager::CurrentPosition() const {
  const std::string id = GetCurrentLocationId();
  const auto found = std::find_if(_locations.begin(), _locations.end(),
                                  [&id](const LocationPtr& location) { return location && location->Id() == id; });
  return found != _locations.end() ? found - _locations.begin() : -1;
}

LocationPtr MapManager::GetCurrentLocation() const {
  const std::ptrdiff_t position = CurrentPosition();
  if (position < 0) {
    Engine::Log::Error("Location {} doesn't exist", GetCurrentLocationId());
    return nullptr;
  }
  return _locations[static_cast<std::size_t>(position)];
}

bool MapManager::IsNextLocationAvailable() const {
  // Both sides are signed: compared with an unsigned size, the -1 of an unmatched id would become
  // a huge number. With no locations, -1 < -1 is false.
  return CurrentPosition() < static_cast<std::ptrdiff_t>(_locations.size()) - 1;
}

LocationPtr MapManager::GetNextLocation() const {
  // Adding before the cast turns -1 into 0, the first location.
  const auto next = static_cast<std::size_t>(CurrentPosition() + 1);
  if (next >= _locations.size()) {
    Engine::Log::Error("Next location doesn't exist");
    return nullptr;
  }
  return _locations[next];
}

}  // namespace Vexalo
