/*
 * Picks the data folder, creates it and keeps it locked for as long as a DataFolder object lives.
 * Locate only works out a path and creates nothing; Open makes the folders, locks the file inside
 * and hands its descriptor to the object. That descriptor stands for the lock: moving passes it on
 * and leaves -1 behind, and the destructor closes it.
 */
#include "platform/storage/DataFolder.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

std::string Reason(int error) { return std::generic_category().message(error); }

bool IsAbsoluteSetting(const char* value) { return value != nullptr && value[0] == '/'; }

/// The home folder from the user database, or empty.
std::string HomeFromUserDatabase() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no limit; 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry yields 0 with found null, so both are tested. pw_dir points into
  // buffer, so it is copied into a string before returning.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
  return IsAbsoluteSetting(found->pw_dir) ? found->pw_dir : std::string();
}

/// Creates `folder` and its missing parents, each with mode 0700.
void CreateFolders(const std::filesystem::path& folder) {
  std::filesystem::path prefix;
  for (const auto& part : folder) {
    prefix /= part;
    // For /home/a the prefixes are /, /home and /home/a. mkdir fails on those that exist, and stat
    // then decides, following links, so a link to a folder is accepted. errno is saved first
    // because stat may overwrite it.
    if (::mkdir(prefix.c_str(), 0700) == 0) continue;
    const int error = errno;
    struct stat info {};
    if (::stat(prefix.c_str(), &info) == 0) {
      if (S_ISDIR(info.st_mode)) continue;
      throw DataFolderError(fmt::format("cannot use the data folder {}: {} exists and is not a folder", folder.string(),
                                        prefix.string()));
    }
    throw DataFolderError(fmt::format("cannot create the data folder {}: {}", folder.string(), Reason(error)));
  }
}

/// The process id that the lock file names, or 0.
long LockHolder(int fd) {
  // One byte stays unread as the terminator strtol needs: "1234\n" gives 1234, and an empty file
  // gives 0.
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return 0;
  char* end = nullptr;
  const long pid = std::strtol(text, &end, 10);
  return pid > 0 ? pid : 0;
}

}  // namespace

const char* DataFolder::SystemEnvironment(const char* name) { return std::getenv(name); }

std::filesystem::path DataFolder::Locate(const std::filesystem::path& dataDir, const Environment& environment) {
  if (!dataDir.empty()) return std::filesystem::absolute(dataDir).lexically_normal();
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
  if (const char* xdg = environment("XDG_DATA_HOME"); IsAbsoluteSetting(xdg))
    return std::filesystem::path(xdg) / "vexalo";
  const char* homeSetting = environment("HOME");
  const std::string home = IsAbsoluteSetting(homeSetting) ? homeSetting : HomeFromUserDatabase();
  if (home.empty())
    throw DataFolderError(
        "cannot tell where to keep the game's data: neither XDG_DATA_HOME nor HOME names an absolute folder; "
        "start the game with --data-dir FOLDER");
  return std::filesystem::path(home) / ".local" / "share" / "vexalo";
}

DataFolder DataFolder::Open(const std::filesystem::path& path) {
  const std::filesystem::path folder = std::filesystem::absolute(path).lexically_normal();
  CreateFolders(folder);
  const std::filesystem::path lockFile = folder / LockFileName;
  // No O_TRUNC: the file may hold the process id of a running holder, still needed for the
  // message. O_CLOEXEC keeps started programs from inheriting the descriptor, which would hold the
  // lock after this game ends.
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw DataFolderError(fmt::format("cannot open the lock file {}: {}", lockFile.string(), Reason(errno)));
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const long holder = error == EWOULDBLOCK ? LockHolder(fd) : 0;
    ::close(fd);
    if (error != EWOULDBLOCK)
      throw DataFolderError(fmt::format("cannot lock the data folder {}: {}", folder.string(), Reason(error)));
    throw DataFolderError(fmt::format(
        "another Vexalo{} is already using the data folder {}; close it first, or start this one with --data-dir "
        "and another folder",
        holder > 0 ? fmt::format(" (process {})", holder) : std::string(), folder.string()));
  }
  // Name the holder for the message above. The lock works without it: a failure here only leaves the
  // process id out of that message.
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Written only once the lock is held, so a live holder's process id is not overwritten.
  const bool named =
      ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
  static_cast<void>(named);
  return DataFolder(folder, fd);
}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : _path(std::move(other._path)), _lockFd(std::exchange(other._lockFd, -1)) {}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
  if (this != &other) {
    // Gives up this object's own lock first; without the self-check, a self-move would close the
    // descriptor it goes on holding.
    if (_lockFd >= 0) ::close(_lockFd);
    _path = std::move(other._path);
    _lockFd = std::exchange(other._lockFd, -1);
  }
  return *this;
}

DataFolder::~DataFolder() {
  if (_lockFd >= 0) ::close(_lockFd);
}

}  // namespace Engine
