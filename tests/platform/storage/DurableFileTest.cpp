// Whole-file writes that replace a file in one step, reads with a size limit, and moving a file aside
// without ever replacing another.
#include "platform/storage/DurableFile.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <system_error>

#include <sys/stat.h>

using namespace Engine;
using Engine::Testing::ReadBytes;
using Engine::Testing::TempFolder;
using Engine::Testing::WriteBytes;
using ::testing::HasSubstr;

TEST(DurableFile, AWriteReplacesTheWholeContentAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const auto file = folder / "record.dat";
  // The first content is far longer than the second, so bytes left over from it would show: 1000
  // characters against 5.
  WriteFileDurably(file, std::string(1000, 'x'));
  WriteFileDurably(file, "short");
  EXPECT_EQ(ReadBytes(file), "short");
  EXPECT_FALSE(std::filesystem::exists(folder / "record.dat.tmp"));
  struct stat info {};
  // The mask 077 below covers group and others, so any permission for either makes the result
  // non-zero.
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 077, 0u);  // private to the user
}

TEST(DurableFile, AFailedWriteLeavesTheOldFileUntouched) {
  TempFolder folder;
  const auto file = folder / "record.dat";
  WriteBytes(file, "old record");
  // A folder under the temporary name makes the write fail before the real file is replaced, and
  // the error must name that path.
  std::filesystem::create_directory(folder / "record.dat.tmp");  // the temporary file cannot be made
  try {
    WriteFileDurably(file, "new record");
    FAIL() << "the write succeeded";
  } catch (const std::system_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("record.dat.tmp"));
  }
  EXPECT_EQ(ReadBytes(file), "old record");
}

TEST(DurableFile, ReadWholeFileRefusesWhatIsTooLargeOrNotAFile) {
  TempFolder folder;
  WriteBytes(folder / "big", std::string(101, 'x'));
  std::string error;
  // The limit is inclusive: 101 bytes pass with a limit of 101 and are refused with 100.
  EXPECT_EQ(ReadWholeFile(folder / "big", 101, error), std::string(101, 'x'));
  EXPECT_FALSE(ReadWholeFile(folder / "big", 100, error).has_value());
  EXPECT_THAT(error, HasSubstr("larger than 100 bytes"));
  EXPECT_FALSE(ReadWholeFile(folder.Path(), 100, error).has_value());
  EXPECT_THAT(error, HasSubstr("not a regular file"));
  // A missing file is reported through the same empty result and error text as the other refusals,
  // with its path in the message.
  EXPECT_FALSE(ReadWholeFile(folder / "missing", 100, error).has_value());
  EXPECT_THAT(error, HasSubstr((folder / "missing").string()));
}

TEST(DurableFile, MoveAsideNeverReplacesAFile) {
  TempFolder folder;
  const auto file = folder / "prefs";
  WriteBytes(folder / "prefs.bad", "kept before");
  WriteBytes(file, "damaged");
  // `prefs.bad` is taken, so the next name is `prefs.bad-2`. The returned path is the name
  // actually used, and the checks below confirm that the content went there and the original is
  // gone.
  EXPECT_EQ(MoveAside(file, "bad"), folder / "prefs.bad-2");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(ReadBytes(folder / "prefs.bad"), "kept before");
  EXPECT_EQ(ReadBytes(folder / "prefs.bad-2"), "damaged");
}
