// How a record type is kept in a save file: a specialisation of NrbfRecord<T> maps the record to and
// from an MS-NRBF object graph. Serializer stores every type that has one.
#pragma once

#include "platform/storage/Nrbf.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace Vexalo {

/// The library name recorded for the game's classes in save files. It is the same in every build,
/// so the bytes of a save file depend only on the record.
inline constexpr std::string_view GameLibraryName = "Vexalo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// Specialise for each record type that save files hold, with
///   static Engine::Nrbf::Document ToDocument(const T& record);
///   static std::optional<T> FromDocument(const Engine::Nrbf::Document& document, std::string& error);
/// FromDocument gives nothing, with `error` set, when the document does not hold a T.
template <typename T>
struct NrbfRecord;

template <typename T>
concept NrbfSerializable = requires(const T& record, const Engine::Nrbf::Document& document, std::string& error) {
  { NrbfRecord<T>::ToDocument(record) } -> std::same_as<Engine::Nrbf::Document>;
  { NrbfRecord<T>::FromDocument(document, error) } -> std::same_as<std::optional<T>>;
};

}  // namespace Vexalo
