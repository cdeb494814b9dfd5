// MapManager: the map's ordered list of locations and the rules for the current one. The current
// location is the one whose id the preference "Location" holds (Saves::Location), the first location
// while that preference is empty; the next location is the one after it in the list. Saves must be
// attached while the current location is asked for.
#pragma once

#include "map/Location.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Vexalo {

class MapManager final : public Engine::Component {
 public:
  /// Sets the editor field from code (scenes built by code and tests).
  void Configure(std::vector<LocationPtr> locations) { _locations = std::move(locations); }

  /// The locations in map order.
  const std::vector<LocationPtr>& Locations() const { return _locations; }

  /// The preference "Location" when it holds an id, else the first location's Id ("" for an empty
  /// map).
  std::string GetCurrentLocationId() const;
  /// The first location with the current id; null, after logging "Location <id> doesn't exist",
  /// when none has it.
  LocationPtr GetCurrentLocation() const;
  /// True when a location follows the current one (a current id that matches no location stands
  /// before the first).
  bool IsNextLocationAvailable() const;
  /// The location after the current one (the first when the current id matches none); null, after
  /// logging "Next location doesn't exist", when the current one is the last.
  LocationPtr GetNextLocation() const;

 private:
  friend struct MapTypes;
  /// The position of the current location in the list, or -1 when no location has its id.
  std::ptrdiff_t CurrentPosition() const;

  std::vector<LocationPtr> _locations;
};

}  // namespace Vexalo
