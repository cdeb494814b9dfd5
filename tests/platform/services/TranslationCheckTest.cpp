// The translation check over a content folder: literal texts on labels, keys missing from a table,
// and tables that do not hold the same keys, each named by file and JSON pointer.
#include "platform/services/TranslationCheck.h"

#include "platform/content/CheckContent.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/content/SceneTypes.h"
#include "platform/services/ServiceTypes.h"
#include "platform/ui/UiTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A component that shows the text of one key (as the game's localised labels do).
class Caption : public Component {
 public:
  // Being a static member, this can bind the private field to the name `_key` used in the JSON.
  // The check has to reach the key through this registration, as the type exists in this test
  // alone.
  static void Register(Registry& registry) { registry.Component<Caption>("Caption").Field("_key", &Caption::_key); }

 private:
  LocalizedText _key;
};

// Each test starts from two tables with the same keys, which by themselves give no problems. A
// test then adds a panel or replaces a table, and Problems() lists what both checks say about the
// result.
class TranslationCheckTest : public ::testing::Test {
 protected:
  TranslationCheckTest()
      : folder(std::filesystem::temp_directory_path() /
               ("vexalo-translation-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    // The folder is named after the test and not after the process, so files from a run that broke
    // off could still be there and would be checked too.
    std::filesystem::remove_all(folder);
    // The types must be registered before Problems() builds its library, because the JSON refers
    // to them by name, as in "TextLabel" or "Caption".
    RegisterSceneTypes(registry);
    RegisterUiTypes(registry);
    RegisterServiceTypes(registry);
    Caption::Register(registry);
    Write("localization/english.json",
          R"({"type": "LocalizationTable", "language": "English", "strings": {"play": "Play", "close": "Close"}})");
    Write("localization/spanish.json",
          R"({"type": "LocalizationTable", "language": "Spanish", "strings": {"play": "Jugar", "close": "Cerrar"}})");
  }

  ~TranslationCheckTest() override { std::filesystem::remove_all(folder); }

  // Creates the folders on the way and replaces an existing file, which is how a test swaps a
  // table written by the constructor.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((folder / path).parent_path());
    std::ofstream(folder / path) << text;
  }
  // Every problem, the content check's and the translation check's, with the folder left out.
  std::vector<std::string> Problems() {
    // A library is built on every call and looks at the folder as it is then, so files have to be
    // written before Problems() is called.
    ContentLibrary library(folder, registry);
    std::vector<std::string> lines;
    for (const ContentError& error : CheckContent(library)) lines.push_back(error.ToString());
    for (const ContentError& error : CheckTranslations(library)) lines.push_back(error.ToString());
    // The prefix must not be empty: searching for an empty string succeeds every time, and the
    // loop below would not end.
    const std::string prefix = library.DisplayName("");
    // Every occurrence is removed, not just the first, because one message can name two files,
    // such as a panel and the table that lacks its key.
    for (std::string& line : lines)
      for (std::size_t at; (at = line.find(prefix)) != std::string::npos;) line.erase(at, prefix.size());
    return lines;
  }

  std::filesystem::path folder;
  Registry registry;
};

// Three labels that pass: one with no text of its own beside a Caption whose key is in both
// tables, one marked not to translate, and one with empty text. Since Problems() runs the content
// check as well, the empty result also means the panel is valid content.
TEST_F(TranslationCheckTest, KeysInEveryTableAndMarkedOrEmptyLiteralsPass) {
  Write("panels/menu.json", R"({"root": {"children": [
      {"name": "Play", "components": [{"type": "TextLabel"}, {"type": "Caption", "_key": "play"}]},
      {"name": "Cover", "components": [{"type": "TextLabel", "_text": "?", "_translate": false}]},
      {"name": "Count", "components": [{"type": "TextLabel", "_text": ""}]}]}})");
  EXPECT_THAT(Problems(), IsEmpty());
}

// The order is part of the expectation: literal texts come first, those in templates included,
// then missing keys with one line per table. "skip" is missing from two tables and gives two
// lines, while "close" is in both and gives none. Writing `"_translate": true` does not excuse a
// literal text.
TEST_F(TranslationCheckTest, ReportsLiteralTextsAndMissingKeysWhereTheyAreWritten) {
  Write("panels/menu.json", R"({"root": {"children": [
      {"name": "Title", "components": [{"type": "TextLabel", "_fontSize": 40, "_text": "Menu"}]},
      {"name": "Close", "components": [{"type": "Caption", "_key": "close"}]},
      {"name": "Skip", "components": [{"type": "Caption", "_key": "skip"}]}]},
    "templates": {"Row": {"components": [{"type": "TextLabel", "_translate": true, "_text": "Tip #1:"}]}}})");
  EXPECT_THAT(Problems(),
              ElementsAre("panels/menu.json: /root/children/0/components/0/_text: the label shows the literal text "
                          "\"Menu\": give it a translation key, or mark it not to translate (\"_translate\": false)",
                          "panels/menu.json: /templates/Row/components/0/_text: the label shows the literal text "
                          "\"Tip #1:\": give it a translation key, or mark it not to translate (\"_translate\": false)",
                          "panels/menu.json: /root/children/2/components/0/_key: the key \"skip\" is missing from the "
                          "English table (localization/english.json)",
                          "panels/menu.json: /root/children/2/components/0/_key: the key \"skip\" is missing from the "
                          "Spanish table (localization/spanish.json)"));
}

// With "close" gone from the Spanish table, the report points at that table's /strings. No panel
// uses the key, so the finding comes from comparing the tables with each other.
TEST_F(TranslationCheckTest, ATableWithoutAKeyAnotherHasIsReported) {
  Write("localization/spanish.json",
        R"({"type": "LocalizationTable", "language": "Spanish", "strings": {"play": "Jugar"}})");
  EXPECT_THAT(Problems(), ElementsAre("localization/spanish.json: /strings: lacks the key \"close\" that the English "
                                      "table (localization/english.json) has"));
}

}  // namespace
}  // namespace Engine
