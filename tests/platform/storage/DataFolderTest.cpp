// The data folder: where it is, how it is created, and the lock that keeps a second game out.
#include "platform/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Engine::DataFolder;
using Engine::DataFolderError;
using Engine::Testing::TempFolder;
using ::testing::HasSubstr;

namespace {

// The closure owns the map, and the pointers it returns point into it, so they are valid while the
// closure lives. An unset variable gives null and one set to nothing gives an empty string, a
// difference the cases below rely on.
DataFolder::Environment FakeEnvironment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const char* name) -> const char* {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  };
}

// The mask keeps the permission bits and drops the file type. A path that cannot be examined gives
// 0, which matches none of the expected modes.
mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

}  // namespace

// A folder from the command line is used as it stands, while XDG_DATA_HOME gets `vexalo` added and
// HOME gets `.local/share/vexalo`. The relative case also shows that `..` is resolved:
// `saves/../mine` becomes `mine` under the current folder.
TEST(DataFolder, LocateTakesTheCommandLineThenXdgDataHomeThenHome) {
  const auto cwd = std::filesystem::current_path();
  const struct {
    const char* Name;
    std::filesystem::path DataDir;
    std::map<std::string, std::string> Environment;
    std::filesystem::path Expected;
  } cases[] = {
      {"--data-dir wins", "/srv/saves", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/home/p"}}, "/srv/saves"},
      {"a relative --data-dir is taken from the current folder", "saves/../mine", {{"HOME", "/home/p"}}, cwd / "mine"},
      {"XDG_DATA_HOME", "", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/vexalo"},
      {"a relative XDG_DATA_HOME is ignored",
       "",
       {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}},
       "/home/p/.local/share/vexalo"},
      {"an empty XDG_DATA_HOME is ignored",
       "",
       {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
       "/home/p/.local/share/vexalo"},
      {"HOME", "", {{"HOME", "/home/p"}}, "/home/p/.local/share/vexalo"},
  };
  for (const auto& test : cases)
    EXPECT_EQ(DataFolder::Locate(test.DataDir, FakeEnvironment(test.Environment)), test.Expected) << test.Name;
}

TEST(DataFolder, OpenCreatesMissingFoldersPrivateToTheUserAndLeavesExistingOnesAlone) {
  TempFolder root;
  std::filesystem::create_directory(root / "shared");
  // Set explicitly because the mode of a newly created folder depends on the umask. Two levels are
  // missing below it, and both must come out as 0700.
  std::filesystem::permissions(root / "shared", std::filesystem::perms(0755));
  const auto path = root / "shared" / "a" / "b";
  const DataFolder folder = DataFolder::Open(path);
  EXPECT_EQ(folder.Path(), path);
  EXPECT_EQ(ModeOf(root / "shared" / "a"), 0700u);
  EXPECT_EQ(ModeOf(path), 0700u);
  EXPECT_EQ(ModeOf(root / "shared"), 0755u);
  EXPECT_EQ(folder.File("x.dat"), path / "x.dat");
}

TEST(DataFolder, AFileInTheWayIsReported) {
  TempFolder root;
  Engine::Testing::WriteBytes(root / "file", "x");
  try {
    DataFolder::Open(root / "file" / "vexalo");
    FAIL() << "opened a folder under a file";
  } catch (const DataFolderError& error) {
    // The message names the file that blocks the way, not the longer path that was asked for.
    EXPECT_THAT(error.what(), HasSubstr((root / "file").string() + " exists and is not a folder"));
  }
}

TEST(DataFolder, ASecondGameOnTheSameFolderIsToldWhoHoldsIt) {
  TempFolder root;
  // The pipe orders the two processes: the child writes one byte once it holds the lock, and the
  // parent does not try to open before reading it.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    ::close(ready[0]);
    try {
      const DataFolder folder = DataFolder::Open(root.Path());
      const char done = 'y';
      // _exit leaves the child without running the exit handlers copied from the parent; returning
      // would carry on with the test run in a second process.
      if (::write(ready[1], &done, 1) != 1) ::_exit(1);
      for (;;) ::pause();
    } catch (...) {
      ::_exit(1);
    }
  }
  ::close(ready[1]);
  char signal = 0;
  // If the child fails, the last write end closes and the read returns 0, so the test fails here
  // instead of waiting forever.
  ASSERT_EQ(::read(ready[0], &signal, 1), 1);
  ::close(ready[0]);

  try {
    DataFolder::Open(root.Path());
    // Records the failure without returning, so the child is still killed and collected below.
    ADD_FAILURE() << "a second open took the lock";
  } catch (const DataFolderError& error) {
    EXPECT_THAT(error.what(), HasSubstr("already using the data folder " + root.Path().string()));
    EXPECT_THAT(error.what(), HasSubstr("(process " + std::to_string(holder) + ")"));
    EXPECT_THAT(error.what(), HasSubstr("--data-dir"));
  }

  // However the holder ends, the system releases its lock.
  ::kill(holder, SIGKILL);
  // A kill returns before the process is gone. Waiting for it ensures its files are closed, and
  // the lock with them, before the folder is opened again.
  int status = 0;
  ::waitpid(holder, &status, 0);
  EXPECT_NO_THROW(DataFolder::Open(root.Path()));
}

TEST(DataFolder, TheLockLastsAsLongAsTheOpenFolder) {
  TempFolder root;
  {
    DataFolder first = DataFolder::Open(root.Path());
    DataFolder moved = std::move(first);
    // The lock has moved along with the object, and it also keeps out a second open from the same
    // process.
    EXPECT_THROW(DataFolder::Open(root.Path()), DataFolderError);
  }
  EXPECT_NO_THROW(DataFolder::Open(root.Path()));
}
