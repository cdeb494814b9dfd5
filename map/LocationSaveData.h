// What has been built in a location: the record kept in the location's save file (one file per
// location, named by the location's id; see persistence/Serializer.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vexalo {

/// One built stage of a location.
struct EntitySaveData {
  /// The number of the stage built.
  std::int32_t Level = 0;
  /// The id of the choice built at that stage.
  std::int32_t EntityId = 0;

  friend bool operator==(const EntitySaveData&, const EntitySaveData&) = default;
};

/// A location's building record.
struct LocationSaveData {
  /// The location's id. Null only in a file written with a null Id: it stays null when the record is
  /// written back, as the .NET serializer keeps it, instead of turning into empty text.
  std::optional<std::string> Id;
  /// The stages built, in the order they were built; a new record starts with an empty list.
  std::vector<EntitySaveData> Data;

  friend bool operator==(const LocationSaveData&, const LocationSaveData&) = default;
};

}  // namespace Vexalo
