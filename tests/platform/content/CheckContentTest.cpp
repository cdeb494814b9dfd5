// The content checker over a folder on disk.
#include "tests/platform/content/ContentTestTypes.h"

#include "platform/content/CheckContent.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/SceneTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ContentTest {
namespace {

namespace fs = std::filesystem;

// Every test starts from a small folder of valid content, then adds broken files or overwrites
// good ones, and compares the lines that Check returns. Because the starting files give no errors,
// each line in a result belongs to what the test wrote.
class ContentChecker : public ::testing::Test {
 protected:
  ContentChecker() {
    RegisterSceneTypes(registry);
    RegisterTestTypes(registry);
    // The test's name is part of the folder's name, so tests of this fixture that run in parallel
    // stay apart.
    root = fs::temp_directory_path() /
           ("vexalo-check-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that was killed before its destructor may have left, since stray files
    // would add errors.
    fs::remove_all(root);
    // This file reaches both others: the component's _settings names the asset, and the template
    // P, used through "#P", takes in the piece.
    Write("levels/good.json",
          R"({"root": {"components": [{"type": "Probe", "_prefab": "#P", "_settings": "settings/s.json"}]},
                                  "templates": {"P": {"children": [{"template": "levels/piece.json"}]}}})");
    Write("levels/piece.json", R"({"root": {"name": "Piece"}})");
    Write("settings/s.json", R"({"type": "Settings", "_initCoins": 5})");
    // The checker has to pass over a file that is not JSON content.
    Write("notes.txt", "not content");
  }
  ~ContentChecker() override { fs::remove_all(root); }

  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    // The unnamed stream closes at the end of the statement, so the text is on disk before a check
    // reads it. An existing file is replaced.
    std::ofstream(root / path) << text;
  }
  // The library is new on each call, so nothing loaded by an earlier check can hide a change to a
  // file. An empty list of paths means the whole folder.
  std::vector<std::string> Check(const std::vector<fs::path>& paths = {}) {
    ContentLibrary library(root, registry);
    std::vector<std::string> lines;
    for (const auto& error : CheckContent(library, paths)) lines.push_back(error.ToString());
    return lines;
  }

  Registry registry;
  fs::path root;
};

TEST_F(ContentChecker, GoodFolderHasNoErrors) { EXPECT_THAT(Check(), ::testing::IsEmpty()); }

TEST_F(ContentChecker, MissingContentFolderIsAnError) {
  ContentLibrary library(root / "absent", registry);
  auto errors = CheckContent(library);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Message, "no content folder");
}

TEST_F(ContentChecker, ReportsErrorsOfEveryFileAndNamedTemplate) {
  // One file has three separate faults, in the root, in a named template and at the top level, so
  // checking must go on after the first error.
  Write("levels/bad.json",
        R"({"root": {"components": [{"type": "Nope"}]}, "templates": {"T": {"nam": 1}}, "extra": 1})");
  Write("settings/bad.json", R"({"type": "Settings", "_initCoins": true})");
  Write("zz/broken.json", "{");
  // The expected lines use forward slashes, so the root is put into that form too.
  const std::string r = root.generic_string();
  // ElementsAre also fixes the order: by file, and within bad.json by the place of the error,
  // /extra before /root before /templates.
  EXPECT_THAT(Check(),
              ::testing::ElementsAre(r + "/levels/bad.json: /extra: unknown member \"extra\"",
                                     r + "/levels/bad.json: /root/components/0/type: unknown type \"Nope\"",
                                     r + "/levels/bad.json: /templates/T/nam: unknown node member \"nam\"",
                                     r + "/settings/bad.json: /_initCoins: expected a whole number, found boolean",
                                     ::testing::StartsWith(r + "/zz/broken.json: bad JSON: ")));
}

TEST_F(ContentChecker, AnErrorOfAFileOthersUseIsReportedOnce) {
  // levels/good.json uses both files, so checking it meets their errors before their own checks do.
  Write("levels/piece.json", R"({"root": {"components": [{"type": "Nope"}]}})");
  Write("settings/s.json", R"({"type": "Settings", "_initCoins": true})");
  const std::string r = root.generic_string();
  // The user's own line says which field needs the broken asset; the asset's errors stand once each.
  EXPECT_THAT(Check(), ::testing::UnorderedElementsAre(
                           r + "/levels/good.json: /root/components/0/_settings: asset \"settings/s.json\" cannot be "
                               "loaded: expected a whole number, found boolean",
                           r + "/levels/piece.json: /root/components/0/type: unknown type \"Nope\"",
                           r + "/settings/s.json: /_initCoins: expected a whole number, found boolean"));
}

TEST_F(ContentChecker, ChecksOnlyTheGivenFilesAndFolders) {
  Write("levels/bad.json", R"({"root": {"components": [{"type": "Nope"}]}})");
  Write("settings/bad.json", R"({"type": "Settings", "_initCoins": true})");
  // The folder also holds the valid s.json, which adds no line, and the broken file under levels
  // is not reported.
  EXPECT_THAT(Check({root / "settings"}), ::testing::ElementsAre(::testing::HasSubstr("settings/bad.json")));
  // A relative path is looked up from the content folder, not from the directory the test runs in.
  EXPECT_THAT(Check({"levels/bad.json"}), ::testing::ElementsAre(::testing::HasSubstr("levels/bad.json")));
  EXPECT_THAT(Check({"levels/missing.json"}), ::testing::ElementsAre("levels/missing.json: no such file or folder"));
  // The parent contains the content folder, yet it is refused as a whole; the files below it are
  // not checked.
  EXPECT_THAT(Check({root.parent_path()}),
              ::testing::ElementsAre(::testing::HasSubstr("lies outside the content folder")));
}

}  // namespace
}  // namespace ContentTest
