// LocationSaveData in a save file: the object graph the .NET serializer makes of the record, and
// back. The stream holds
//   Vexalo.LocationSaveData { string Id; List<Vexalo.EntitySaveData> Data; }
//   List<Vexalo.EntitySaveData> { Vexalo.EntitySaveData[] _items; int _size; int _version; }
//   Vexalo.EntitySaveData { int Level; int EntityId; }
// with the classes in the library GameLibraryName.
#pragma once

#include "map/LocationSaveData.h"
#include "persistence/NrbfRecord.h"

namespace Vexalo {

template <>
struct NrbfRecord<LocationSaveData> {
  static constexpr std::string_view ClassName = "Vexalo.LocationSaveData";
  static constexpr std::string_view EntityClassName = "Vexalo.EntitySaveData";

  /// The record's graph. The list is written as one filled by Add from empty would be: _items as
  /// long as such a list's capacity (0 for no entries, else 4 doubled until the entries fit, the
  /// slots after the entries null), _size and _version both the number of entries. A null Id is
  /// written as a null member, any other Id (empty text too) as a string.
  static Engine::Nrbf::Document ToDocument(const LocationSaveData& record);

  /// The record in a graph, found by class and member names; the library is not checked. A null Id
  /// reads as a null Id and a null list as no entries. Gives nothing, with `error` set, when the
  /// root is not a Vexalo.LocationSaveData or a member is missing or not what it should be: an Id
  /// that is not a string, a Data that is not a list, a _size outside 0 to the length of _items, an
  /// entry within _size that is null or not a Vexalo.EntitySaveData with 32-bit Level and EntityId.
  static std::optional<LocationSaveData> FromDocument(const Engine::Nrbf::Document& document, std::string& error);
};

}  // namespace Vexalo
