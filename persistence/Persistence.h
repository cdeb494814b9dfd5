// Persistence: what start-up opens so that the game's saved state can be read and written: the data
// folder (and its lock), the preference store in it, and the two static registries attached to them.
//
// Make one at start-up, before anything touches Saves or Serializer, and keep it until the game
// ends:
//
//   Vexalo::Persistence persistence(Engine::DataFolder::Locate(dataDirOption));
//
// The data folder holds:
//   vexalo.lock        the lock: one running game per folder
//   preferences.json   the preference store (platform/storage/PreferenceStore.h)
//   <location>.dat     one building record per location (persistence/Serializer.h)
//   *.unreadable-*     files that could not be read, kept for inspection
#pragma once

#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"

#include <filesystem>
#include <string_view>

namespace Vexalo {

class Persistence {
 public:
  /// The preference store's file in the data folder.
  static constexpr std::string_view PreferenceFileName = "preferences.json";

  /// Opens the data folder at `folder` (creating it, taking the lock) and the preference store in
  /// it, and attaches Saves and Serializer to them. Throws Engine::DataFolderError, whose message is
  /// meant for the player, when the folder cannot be used or another game holds it.
  explicit Persistence(const std::filesystem::path& folder);
  /// Detaches Saves and Serializer, flushes the store and releases the lock.
  ~Persistence();
  Persistence(const Persistence&) = delete;
  Persistence& operator=(const Persistence&) = delete;

  const Engine::DataFolder& Folder() const { return _folder; }
  Engine::PreferenceStore& Store() { return _store; }

 private:
  Engine::DataFolder _folder;  // declared first: released last
  Engine::PreferenceStore _store;
};

}  // namespace Vexalo
