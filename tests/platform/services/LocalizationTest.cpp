// Translation tables: loading, choosing a language, and missing keys.
#include "platform/services/Localization.h"

#include "platform/content/ContentLibrary.h"
#include "platform/scene/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace Engine;

// Follows one object through its states: two tables loaded, a switch that works, a switch that is
// refused, then lookups of a key that neither table has.
TEST(Localization, TranslatesInTheCurrentLanguageAndFallsBackToTheKeyLoggingOnce) {
  Localization localization;
  std::string error;
  ASSERT_TRUE(localization.AddTable(R"({"language":"English","strings":{"q1":"Which cup hides the ball?"}})", "en.json",
                                    error));
  ASSERT_TRUE(localization.AddTable(R"({"language":"Spanish","strings":{"q1":"¿Qué vaso esconde la bola?"}})",
                                    "es.json", error));
  EXPECT_THAT(localization.Languages(), ::testing::ElementsAre("English", "Spanish"));
  int changes = 0;
  Engine::Connections kept;
  kept.push_back(localization.OnLanguageChanged.Add([&] { ++changes; }));
  EXPECT_TRUE(localization.SetCurrentLanguage("Spanish"));
  EXPECT_EQ(localization.Translate("q1"), "¿Qué vaso esconde la bola?");
  // A language without a table is refused and the current one stays. The listener is not called
  // either, so `changes` is still 1 from the switch to Spanish.
  EXPECT_FALSE(localization.SetCurrentLanguage("Klingon"));
  EXPECT_EQ(localization.CurrentLanguage(), "Spanish");
  EXPECT_EQ(changes, 1);

  // Capture starts after the refused switch, so anything logged there does not count towards the
  // single error expected below.
  LogCapture log;
  EXPECT_EQ(localization.Translate("missing_key"), "missing_key");
  EXPECT_EQ(localization.Translate("missing_key"), "missing_key");
  EXPECT_EQ(log.Errors().size(), 1u) << "a missing key is reported once";
  EXPECT_EQ(LocalizedText{"q1"}.Text(&localization), "¿Qué vaso esconde la bola?");
  // Without a Localization the text is the key itself, so a label can still show something.
  EXPECT_EQ(LocalizedText{"q1"}.Text(nullptr), "q1");
}

TEST(Localization, GameTextsFallBackToTheirEnglishWording) {
  Localization localization;
  // SetTable supplies a table directly, with no JSON to parse. It has one key, so the second
  // lookup below has to fall back.
  localization.SetTable("Spanish", {{"level_counter", "Nivel {0}"}});
  ASSERT_TRUE(localization.SetCurrentLanguage("Spanish"));
  EXPECT_EQ(localization.TranslateOr("level_counter", "Level {0}"), "Nivel {0}");
  LogCapture log;
  EXPECT_EQ(localization.TranslateOr("price_free", "Free"), "Free");
  EXPECT_EQ(log.Errors().size(), 1u) << "a missing key is reported";
  // With no Localization the result is the given wording, unlike Text(nullptr), which can offer
  // nothing but the key.
  EXPECT_EQ(LocalizedText::TextOr(nullptr, "price_free", "Free"), "Free");
}

// Loading is all or nothing. In the last case the entry "a" is valid and "b" is a number, yet no
// language is listed afterwards. The messages join the name passed to AddTable with a JSON pointer
// to the faulty place.
TEST(Localization, BrokenTablesAreReportedWithTheirFileAndKeepNothing) {
  struct Case {
    const char* Json;
    const char* Message;
  };
  const Case cases[] = {
      {"{not json", "t.json: not valid JSON"},
      {R"({"strings":{}})", "t.json: /language: expected the language's name as text"},
      {R"({"language":"English"})", "t.json: /strings: expected an object of key to text"},
      {R"({"language":"English","strings":{"a":"x","b":3}})", "t.json: /strings/b: expected text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Json);
    // A new object for each case, so the empty language list speaks for this table alone.
    Localization localization;
    std::string error;
    EXPECT_FALSE(localization.AddTable(c.Json, "t.json", error));
    EXPECT_EQ(error, c.Message);
    EXPECT_TRUE(localization.Languages().empty());
  }
}

TEST(Localization, LoadsEveryTableOfAFolderAndNamesTheBadOnes) {
  const auto folder = std::filesystem::temp_directory_path() / ("vexalo-l10n-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "en.json") << R"({"language":"English","strings":{"a":"A"}})";
  // This is valid JSON but an array, so it counts as a bad table. The .txt file beside it must be
  // passed over without an error, which is why exactly one error is expected.
  std::ofstream(folder / "xx.json") << "[]";
  std::ofstream(folder / "notes.txt") << "not a table";
  Localization localization;
  const auto errors = localization.LoadFolder(folder);
  // The folder is removed before the assertions, because a failing ASSERT returns at once and
  // would leave it behind.
  std::filesystem::remove_all(folder);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("xx.json"));
  EXPECT_THAT(localization.Languages(), ::testing::ElementsAre("English"));
}

TEST(Localization, ATableOverTheContentFileLimitIsRefusedUnread) {
  const auto folder = std::filesystem::temp_directory_path() / ("vexalo-l10n-cap-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Both tables are valid JSON padded with blanks: one exactly at the limit, one a byte over it.
  const auto write = [&](const char* name, const char* language, std::size_t size) {
    std::string text = std::string(R"({"language":")") + language + R"(","strings":{"a":"A"}})";
    // Growing the text appends blanks, which JSON allows after the closing brace, so size is the
    // one thing that can make a table fail.
    text.resize(size, ' ');
    // Binary mode keeps the file at exactly `size` bytes, which matters when the two files differ
    // by one.
    std::ofstream(folder / name, std::ios::binary) << text;
  };
  // The limit itself is still allowed: MaxFileBytes loads, and one byte more is refused.
  write("at.json", "AtTheLimit", ContentLibrary::MaxFileBytes);
  write("over.json", "OverTheLimit", ContentLibrary::MaxFileBytes + 1);
  Localization localization;
  const auto errors = localization.LoadFolder(folder);
  std::filesystem::remove_all(folder);
  // The message begins with the temporary folder's path, so its end is compared.
  EXPECT_THAT(errors,
              ::testing::ElementsAre(::testing::EndsWith("over.json: file is larger than " +
                                                         std::to_string(ContentLibrary::MaxFileBytes) + " bytes")));
  EXPECT_THAT(localization.Languages(), ::testing::ElementsAre("AtTheLimit"));
}
