/*
 * Reads whole files, replaces them through a synced temporary, and sets old versions aside under
 * free names. WriteFileDurably and the copying branch of KeepAside share WriteSyncClose for the
 * data and SyncFolder for the directory entry; both are needed, as syncing a file does not make
 * its name durable. Failures throw std::system_error through Throw, except in ReadWholeFile, which
 * returns nothing and fills `error`. Descriptor closes descriptors on early exits.
 */
#include "platform/storage/DurableFile.h"

#include "platform/storage/BrowserStorage.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

[[noreturn]] void Throw(int error, std::string_view doing, const std::filesystem::path& path) {
  throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", doing, path.string()));
}

/// Closes a descriptor unless released.
class Descriptor {
 public:
  explicit Descriptor(int fd) : _fd(fd) {}
  ~Descriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return _fd; }
  // Leaves -1 behind, so the destructor does not close the descriptor a second time.
  int Release() { return std::exchange(_fd, -1); }

 private:
  int _fd;
};

void WriteAll(int fd, std::string_view content, const std::filesystem::path& path) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Throw(errno, "write", path);
    }
    // write may accept fewer bytes than asked; the loop goes on with the remainder.
    content.remove_prefix(static_cast<std::size_t>(written));
  }
}

/// Writes all of `content` into the new file `path` open on `fd`, syncs and closes it; on failure
/// removes the file again and throws.
void WriteSyncClose(Descriptor& fd, std::string_view content, const std::filesystem::path& path) {
  try {
    WriteAll(fd.Get(), content, path);
    // The sync must come before the caller's rename; otherwise a power cut could leave the new
    // name pointing at data that never reached the disk.
    if (::fsync(fd.Get()) != 0) Throw(errno, "sync", path);
    // Ownership is given up before the result is known: even after a failed close the number may
    // be reused, and closing it again could hit another file.
    if (::close(fd.Release()) != 0) Throw(errno, "close", path);
  } catch (...) {
    ::unlink(path.c_str());
    throw;
  }
}

void SyncFolder(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  // A bare file name has an empty parent path, which open would reject; it means the current
  // folder.
  if (folder.empty()) folder = ".";
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) Throw(errno, "open the folder", folder);
  // Some file systems cannot sync a folder (EINVAL); the rename is then as durable as they make it.
  if (::fsync(fd.Get()) != 0 && errno != EINVAL) Throw(errno, "sync the folder", folder);
}

}  // namespace

void WriteFileDurably(const std::filesystem::path& file, std::string_view content) {
  // The temporary sits in the same folder because rename replaces a file atomically only within
  // one file system.
  const std::filesystem::path temporary = file.native() + ".tmp";
  {
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.Get() < 0) Throw(errno, "create", temporary);
    WriteSyncClose(fd, content, temporary);
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    // Saved first, since unlink may overwrite errno.
    const int error = errno;
    ::unlink(temporary.c_str());
    Throw(error, "replace", file);
  }
  SyncFolder(file);
  CommitToBrowserStorage();
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& error) {
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  // The code is passed by value, so errno is read before formatting the message can change it.
  const auto fail = [&](int code) {
    error = fmt::format("cannot read {}: {}", file.string(), std::generic_category().message(code));
    return std::nullopt;
  };
  if (fd.Get() < 0) return fail(errno);
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return fail(errno);
  // Folders, devices and pipes are refused here, before any read.
  if (!S_ISREG(info.st_mode)) {
    error = fmt::format("cannot read {}: it is not a regular file", file.string());
    return std::nullopt;
  }
  std::string content;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    if (got == 0) break;
    // The limit is checked against bytes actually read, so a file that grows meanwhile is still
    // bounded. With maxBytes 100000, a first read of 65536 fits and a second of 40000 would make
    // 105536, so the file is refused; exactly 100000 bytes passes.
    if (content.size() + static_cast<std::size_t>(got) > maxBytes) {
      error = fmt::format("cannot read {}: it is larger than {} bytes", file.string(), maxBytes);
      return std::nullopt;
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
  return content;
}

std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view tag) {
  // For the tag "bad" the names tried are "x.bad", "x.bad-2" and so on up to "x.bad-1000"; if all
  // are taken, the function throws EEXIST.
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    const std::filesystem::path target =
        attempt == 1 ? fmt::format("{}.{}", file.string(), tag) : fmt::format("{}.{}-{}", file.string(), tag, attempt);
    // A hard link fails rather than replace an existing name; the old name is then removed.
    if (::link(file.c_str(), target.c_str()) == 0) {
      if (::unlink(file.c_str()) != 0) Throw(errno, "remove", file);
      CommitToBrowserStorage();
      return target;
    }
    if (errno == EEXIST) continue;
    // These codes mean that a link cannot be made here, not that the move is impossible, so they
    // lead to the rename below; other errors are final.
    if (errno != EPERM && errno != EXDEV && errno != EOPNOTSUPP && errno != EMLINK) Throw(errno, "move aside", file);
    // No hard links here (or `file` is a folder): rename, having checked the name is free.
    struct stat info {};
    // lstat does not follow links, so even a dangling symbolic link counts as a taken name.
    if (::lstat(target.c_str(), &info) == 0) continue;
    if (::rename(file.c_str(), target.c_str()) != 0) Throw(errno, "move aside", file);
    CommitToBrowserStorage();
    return target;
  }
  Throw(EEXIST, "find a free name to move aside", file);
}

std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view content, std::string_view tag) {
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    const std::filesystem::path target =
        attempt == 1 ? fmt::format("{}.{}", file.string(), tag) : fmt::format("{}.{}-{}", file.string(), tag, attempt);
    if (::link(file.c_str(), target.c_str()) == 0) {
      // Makes the new directory entry durable before the caller goes on to replace `file`.
      SyncFolder(target);
      return target;
    }
    if (errno == EEXIST) continue;
    if (errno != EPERM && errno != EXDEV && errno != EOPNOTSUPP && errno != EMLINK)
      Throw(errno, "keep a copy of", file);
    // No hard links here: a copy under a name that is surely free (O_EXCL never replaces a file).
    Descriptor fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.Get() < 0) {
      // The name was taken since the link attempt, so the next number is tried.
      if (errno == EEXIST) continue;
      Throw(errno, "create", target);
    }
    // Only this branch uses `content`; a hard link shares the data of `file` itself. The two agree
    // only if the caller passes the file's present content.
    WriteSyncClose(fd, content, target);
    SyncFolder(target);
    return target;
  }
  Throw(EEXIST, "find a free name to keep a copy of", file);
}

}  // namespace Engine
