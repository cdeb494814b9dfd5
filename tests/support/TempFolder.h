// Test helpers for storage: a fresh temporary folder per test, removed afterwards, and whole-file
// reads and writes for setting up and checking files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <sys/stat.h>

namespace Engine::Testing {

/// A new empty folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexalo-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    _path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

/// What identifies one version of a file: a durable write replaces the file, so its inode and its
/// change time differ afterwards. (The inode alone is not enough: after two writes the filesystem may
/// hand the first version's freed inode number to the second.)
struct FileStamp {
  ino_t Inode = 0;
  long long ChangeSeconds = 0;
  long ChangeNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

inline FileStamp StampOf(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {};
  return {info.st_ino, static_cast<long long>(info.st_ctim.tv_sec), info.st_ctim.tv_nsec};
}

/// The folder of the MS-NRBF fixtures, given by the build.
inline std::filesystem::path NrbfFixtures() { return VEXALO_NRBF_FIXTURES; }

}  // namespace Engine::Testing
