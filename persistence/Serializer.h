// Serializer: whole records in files of their own in the data folder, in MS-NRBF as the .NET binary
// serializer writes them. The game keeps one LocationSaveData per location this way, in
// "<data folder>/<location id>.dat".
//
// Serializer is a static registry: it keeps no state but the data folder, which start-up hands it
// with Attach (Vexalo::Persistence does this) and which every operation needs; using it before
// Attach throws std::logic_error.
//
// - Load: a missing file gives nothing and logs nothing. A file that cannot be read or does not
//   hold a record of the requested type gives nothing and logs one error with the reader's message.
//   Such a file stays where it is, and a copy of it is kept beside it as
//   "<name>.dat.unreadable-<hash of its bytes>" (once per distinct content), so that the fresh
//   record the game then starts and saves does not wipe out the only copy of what the player had.
// - Save: writes durably (a temporary file, synced, renamed over the old file; see
//   platform/storage/DurableFile.h): a crash during a save leaves the old record or the new one,
//   never a mix. The file holds exactly the new record. Errors are not caught: std::system_error
//   goes to the caller, and the old file is then untouched.
// - Delete: removes the file; an error is logged, not thrown. IsFileExist: whether the file exists.
//
// Main thread only. The framework namespace Modules::Saves names the same class.
#pragma once

#include "persistence/NrbfRecord.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vexalo {

class Serializer {
 public:
  /// The extension of save files.
  static constexpr std::string_view Extension = ".dat";
  /// Larger save files are not read.
  static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

  /// Makes `folder` the folder of save files.
  static void Attach(std::filesystem::path folder);
  /// Forgets the folder; operations throw std::logic_error until the next Attach.
  static void Detach();

  /// The file for `name`: the folder, "/", the name as given (not escaped), ".dat".
  static std::filesystem::path PathOf(std::string_view name);

  /// The record saved under `name`, or nothing (see the top of this file).
  template <NrbfSerializable T>
  static std::optional<T> Load(std::string_view name) {
    std::optional<T> record;
    LoadDocument(name, [&record](const Engine::Nrbf::Document& document, std::string& error) {
      record = NrbfRecord<T>::FromDocument(document, error);
      return record.has_value();
    });
    return record;
  }

  /// Saves `record` under `name`, replacing what was there. Throws std::system_error on failure.
  template <NrbfSerializable T>
  static void Save(std::string_view name, const T& record) {
    SaveDocument(name, NrbfRecord<T>::ToDocument(record));
  }

  /// Deletes the file saved under `name`; nothing happens when there is none. Errors are logged.
  static void Delete(std::string_view name);

  /// True when a file is saved under `name`.
  static bool IsFileExist(std::string_view name);

 private:
  using Decoder = std::function<bool(const Engine::Nrbf::Document& document, std::string& error)>;
  static void LoadDocument(std::string_view name, const Decoder& decode);
  static void SaveDocument(std::string_view name, const Engine::Nrbf::Document& document);
};

}  // namespace Vexalo

namespace Modules::Saves {
using Serializer = Vexalo::Serializer;
}  // namespace Modules::Saves
