// The game's data folder: where it is, creating it private to the user, and the lock that lets only
// one running game use it at a time.
//
// Location, first that applies: the folder given on the command line (--data-dir); else
// $XDG_DATA_HOME/vexalo when XDG_DATA_HOME is set to an absolute path; else $HOME/.local/share/vexalo
// (the home folder from the user database when HOME is unset or not absolute).
//
// The lock is an exclusive flock on "vexalo.lock" in the folder, held by the open DataFolder and
// released by the system when the process ends, however it ends, so a crash never leaves a stale
// lock. The lock file holds the holder's process id, for the message the next game gives.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace Engine {

/// Why the data folder cannot be used: the message is meant for the player and names the folder.
class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataFolder {
 public:
  /// Looks up an environment variable; null when unset.
  using Environment = std::function<const char*(const char*)>;

  /// The name of the lock file inside the folder.
  static constexpr std::string_view LockFileName = "vexalo.lock";

  /// Where the data folder is (see the top of this file). `dataDir` is the --data-dir option, empty
  /// when not given; a relative one is taken from the current folder. Throws DataFolderError when no
  /// rule gives a folder.
  static std::filesystem::path Locate(const std::filesystem::path& dataDir,
                                      const Environment& environment = SystemEnvironment);

  /// Opens the folder at `path`: creates it and any missing parents with mode 0700 (an existing
  /// folder keeps its mode) and takes the lock. Throws DataFolderError when the folder cannot be
  /// created or locked, or when another process holds the lock; the message then names that
  /// process and says how to run a second game (a different --data-dir).
  static DataFolder Open(const std::filesystem::path& path);

  DataFolder(DataFolder&& other) noexcept;
  DataFolder& operator=(DataFolder&& other) noexcept;
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  /// Releases the lock.
  ~DataFolder();

  /// The folder, absolute.
  const std::filesystem::path& Path() const { return _path; }
  /// A file in the folder.
  std::filesystem::path File(std::string_view name) const { return _path / name; }

 private:
  DataFolder(std::filesystem::path path, int lockFd) : _path(std::move(path)), _lockFd(lockFd) {}
  static const char* SystemEnvironment(const char* name);

  std::filesystem::path _path;
  int _lockFd = -1;
};

}  // namespace Engine
