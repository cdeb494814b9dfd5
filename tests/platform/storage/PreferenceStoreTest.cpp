// The preference store: typed values that survive a reopen, durable writes only when something
// changed, and unreadable files moved aside instead of overwritten.
#include "platform/scene/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using Engine::LogCapture;
using Engine::PreferenceStore;
using Engine::Testing::FileStamp;
using Engine::Testing::ReadBytes;
using Engine::Testing::StampOf;
using Engine::Testing::TempFolder;
using Engine::Testing::WriteBytes;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// Lets the tests tell apart floats that compare equal: 0.0f and -0.0f are == but have the bits
// 00000000 and 80000000.
std::uint32_t BitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

/// Files in the folder other than `except`.
std::vector<std::filesystem::path> OtherFiles(const std::filesystem::path& folder,
                                              const std::filesystem::path& except) {
  // Lists folders as well as files, but does not descend. The order of a directory listing is
  // unspecified, so callers check the count or compare without order. Paths are compared as
  // spelled, so `except` must be built from the same folder path.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path() != except) files.push_back(entry.path());
  return files;
}

}  // namespace

TEST(PreferenceStore, ValuesOfEveryTypeSurviveAReopen) {
  TempFolder folder;
  const auto file = folder / "preferences.json";
  // Chosen for what text loses easily: a fraction with no exact binary form, the sign of zero, the
  // largest finite float, the smallest subnormal one, and the infinities and NaN, for which JSON
  // has no number.
  const float floats[] = {0.1f,
                          -0.0f,
                          3.4028235e38f,
                          1e-45f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  // The length of 8 is given for the last text because a plain literal would end at the zero byte
  // and leave only "nul".
  const std::string texts[] = {"", "forest", "quote \" backslash \\ newline \n tab \t", "Ле́с-森-🌲",
                               std::string("nul\0byte", 8)};
  {
    // Lives in a scope of its own, so this store is closed before the second one reads the file.
    PreferenceStore store(file);
    store.SetInt("min", std::numeric_limits<std::int32_t>::min());
    store.SetInt("max", std::numeric_limits<std::int32_t>::max());
    for (std::size_t i = 0; i < std::size(floats); ++i) store.SetFloat("float" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(texts); ++i) store.SetString("text" + std::to_string(i), texts[i]);
    store.SetString("ключ 🔑", "unicode key");
    EXPECT_TRUE(store.Flush());
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.GetInt("max"), std::numeric_limits<std::int32_t>::max());
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    // The default of 99 is none of the stored floats, so an entry that got lost shows up as a
    // mismatch.
    const float read = store.GetFloat("float" + std::to_string(i), 99.0f);
    // NaN is unequal even to itself, and only its being NaN is required, not its exact bits.
    if (std::isnan(floats[i]))
      EXPECT_TRUE(std::isnan(read));
    else
      EXPECT_EQ(BitsOf(read), BitsOf(floats[i])) << floats[i];
  }
  // The default is "?" because one of the texts is empty: with an empty default, losing that entry
  // would go unnoticed.
  for (std::size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(store.GetString("text" + std::to_string(i), "?"), texts[i]);
  EXPECT_EQ(store.GetString("ключ 🔑"), "unicode key");
}

TEST(PreferenceStore, AnAbsentKeyOrAValueOfAnotherTypeGivesTheDefault) {
  TempFolder folder;
  PreferenceStore store(folder / "preferences.json");
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a", 7), 7);
  store.SetString("a", "text");
  EXPECT_TRUE(store.HasKey("a"));
  // A value of another type is not converted; the caller's default comes back just as for an
  // absent key. HasKey looks at the key alone, so a true result does not promise that a given
  // getter will find something.
  EXPECT_EQ(store.GetInt("a", 7), 7);
  EXPECT_EQ(store.GetFloat("a", 1.5f), 1.5f);
  store.SetInt("a", 3);  // replaces the text
  EXPECT_EQ(store.GetInt("a"), 3);
  // A key holds one value whatever its type, so setting the integer removed the text instead of
  // standing beside it.
  EXPECT_EQ(store.GetString("a", "none"), "none");
}

TEST(PreferenceStore, FlushWritesTheFileOnlyWhenAValueChanged) {
  TempFolder folder;
  const auto file = folder / "preferences.json";
  PreferenceStore store(file);
  // Having nothing to write counts as success.
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(std::filesystem::exists(file));  // nothing to write yet

  store.SetInt("coins", 5);
  store.SetFloat("volume", 0.0f);
  ASSERT_TRUE(store.Flush());
  const FileStamp written = StampOf(file);
  // Makes sure that the stamp belongs to a real file; otherwise the comparisons below would say
  // nothing.
  ASSERT_NE(written.Inode, 0u);

  // Setting a value equal to the stored one must not lead to a write, which the unchanged stamp
  // shows.
  store.SetInt("coins", 5);
  store.SetFloat("volume", 0.0f);
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(StampOf(file), written);

  store.SetFloat("volume", -0.0f);  // another value, though == calls it equal
  EXPECT_TRUE(store.Flush());
  // A comparison with == would have taken -0.0f for the stored 0.0f and skipped this write.
  EXPECT_NE(StampOf(file), written);
  EXPECT_THAT(OtherFiles(folder.Path(), file), SizeIs(0));  // no temporary file left
}

TEST(PreferenceStore, TheFileIsJsonWithOneValuePerLine) {
  PreferenceStore::Values values;
  values.emplace("Level", std::int32_t{3});
  values.emplace("Location", std::string("forest"));
  values.emplace("Volume", 0.75f);
  // Compares the whole text, so a change of layout shows here even if Parse would still accept it.
  EXPECT_EQ(PreferenceStore::Format(values),
            "{\n"
            "  \"format\": \"vexalo-preferences\",\n"
            "  \"version\": 1,\n"
            "  \"values\": {\n"
            "    \"Level\": {\"int\": 3},\n"
            "    \"Location\": {\"text\": \"forest\"},\n"
            "    \"Volume\": {\"float\": \"0.75\"}\n"
            "  }\n"
            "}\n");
  std::string error;
  const auto parsed = PreferenceStore::Parse(PreferenceStore::Format(values), error);
  ASSERT_TRUE(parsed.has_value()) << error;
  // Parse must undo Format exactly, including the type of each value.
  EXPECT_EQ(*parsed, values);
  // Hand edits: floats as numbers, members in any order and spacing.
  const auto edited = PreferenceStore::Parse(
      R"({"values":{"Volume":{"float":0.5},"Level":{"int":-4}},"version":1,"format":"vexalo-preferences"})", error);
  ASSERT_TRUE(edited.has_value()) << error;
  // Format writes a float as text, yet a plain JSON number is accepted as well. Comparing with an
  // Entry checks that it became a float and not some other type.
  EXPECT_EQ(edited->at("Volume"), PreferenceStore::Entry(0.5f));
  EXPECT_EQ(edited->at("Level"), PreferenceStore::Entry(std::int32_t{-4}));
}

TEST(PreferenceStore, AnUnreadableFileIsMovedAsideNamedInTheLogAndTheStoreStartsEmpty) {
  const std::string prefix = R"({"format":"vexalo-preferences","version":1,"values":)";
  // The binary case gives its length of 11 because its first byte is zero and would otherwise end
  // the string at once. In the UTF-8 case C3 opens a two-byte character, but 28 cannot continue
  // it. The 100000 nested brackets would exhaust the stack of a parser that recursed without a
  // limit.
  const std::pair<const char*, std::string> cases[] = {
      {"not JSON", "{\"format\": \"vexalo-pref"},
      {"binary", std::string("\x00\xff\xfe garbage", 11)},
      {"another format", R"({"format":"something-else","version":1,"values":{}})"},
      {"a newer version", R"({"format":"vexalo-preferences","version":2,"values":{}})"},
      {"no values", R"({"format":"vexalo-preferences","version":1})"},
      {"text that is not UTF-8", prefix + "{\"a\":{\"text\":\"\xC3\x28\"}}}"},
      {"deep nesting", std::string(100000, '[') + std::string(100000, ']')},
  };
  for (const auto& [name, content] : cases) {
    TempFolder folder;
    const auto file = folder / "preferences.json";
    WriteBytes(file, content);
    // Must exist before the store, since the file is read and the error logged while the store is
    // constructed.
    LogCapture log;
    {
      PreferenceStore store(file);
      EXPECT_TRUE(store.All().empty()) << name;
      // Looked up before anything is set or flushed: moving the file aside is part of opening the
      // store and does not wait for a write.
      const auto aside = OtherFiles(folder.Path(), file);
      ASSERT_THAT(aside, SizeIs(1)) << name;
      EXPECT_THAT(aside[0].filename().string(), HasSubstr("preferences.json.unreadable-")) << name;
      EXPECT_EQ(ReadBytes(aside[0]), content) << name;
      ASSERT_THAT(log.Errors(), SizeIs(1)) << name;
      // The message must name both the path that was expected and the path where the content now
      // lies, so that a user can find the old file.
      EXPECT_THAT(log.Errors()[0], HasSubstr(file.string())) << name;
      EXPECT_THAT(log.Errors()[0], HasSubstr(aside[0].string())) << name;

      store.SetInt("coins", 1);
      EXPECT_TRUE(store.Flush()) << name;
      EXPECT_EQ(ReadBytes(aside[0]), content) << name;  // the new file did not replace the copy
    }
    // Opened after the first store has closed, this one must find a readable file again.
    EXPECT_EQ(PreferenceStore(file).GetInt("coins"), 1) << name;
  }
}

TEST(PreferenceStore, AValueThatCannotBeUsedIsDroppedAloneAndTheFileAsItWasIsKept) {
  // The numbers lie just outside or well outside their type: the largest 32-bit integer is
  // 2147483647 and the smallest -2147483648, and the largest float is about 3.4e38. The text
  // "1.5x" starts as a number, so reading only its beginning is not enough.
  const std::pair<const char*, std::string> cases[] = {
      {"an integer beyond 32 bits", R"({"int":3000000000})"}, {"an integer below 32 bits", R"({"int":-2147483649})"},
      {"a float beyond 32 bits", R"({"float":1e39})"},        {"a float text that is no number", R"({"float":"1.5x"})"},
      {"two types in one value", R"({"int":1,"text":"x"})"},  {"an unknown type", R"({"double":1})"},
      {"a text that is a number", R"({"text":5})"},           {"no object", "17"},
  };
  for (const auto& [name, bad] : cases) {
    TempFolder folder;
    const auto file = folder / "preferences.json";
    // The bad entry stands between good ones, so the test shows that reading goes on after it and
    // does not merely keep what came before.
    const std::string content = R"({"format":"vexalo-preferences","version":1,"values":{)"
                                R"("Level":{"int":12},"Broken":)" +
                                bad + R"(,"Location":{"text":"forest"},"Volume":{"float":"0.5"}}})";
    WriteBytes(file, content);
    LogCapture log;
    {
      PreferenceStore store(file);
      EXPECT_EQ(store.All().size(), 3u) << name;
      EXPECT_EQ(store.GetInt("Level"), 12) << name;
      EXPECT_EQ(store.GetString("Location"), "forest") << name;
      EXPECT_EQ(store.GetFloat("Volume"), 0.5f) << name;
      EXPECT_FALSE(store.HasKey("Broken")) << name;
      // Asks for at least one error and not an exact count; the first must name the dropped key.
      ASSERT_FALSE(log.Errors().empty()) << name;
      EXPECT_THAT(log.Errors()[0], HasSubstr("\"Broken\"")) << name;
      const auto aside = OtherFiles(folder.Path(), file);
      ASSERT_THAT(aside, SizeIs(1)) << name;
      EXPECT_THAT(aside[0].filename().string(), HasSubstr("preferences.json.unreadable-")) << name;
      EXPECT_EQ(ReadBytes(aside[0]), content) << name;
      // Unlike a file that cannot be read at all, this one is copied aside and not moved, so the
      // good values stay on disk even if the program ends without another write.
      EXPECT_EQ(ReadBytes(file), content) << name;  // the progress stays in place until the next write

      store.SetInt("Level", 13);
      EXPECT_TRUE(store.Flush()) << name;
      EXPECT_EQ(ReadBytes(aside[0]), content) << name;  // the new file did not replace the copy
    }
    // The bad entry was not in the store when it was flushed, so the rewritten file holds the
    // changed and the untouched good values.
    const PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Level"), 13) << name;
    EXPECT_EQ(reopened.GetString("Location"), "forest") << name;
  }
}

TEST(PreferenceStore, AValueDroppedIsCopiedAsideOnceNotAtEveryLaunch) {
  TempFolder folder;
  const auto file = folder / "preferences.json";
  WriteBytes(
      file, R"({"format":"vexalo-preferences","version":1,"values":{"Level":{"int":12},"Broken":{"int":3000000000}}})");
  { const PreferenceStore store(file); }  // a run that changes nothing
  // Starts after the first run has closed, so the error logged there is not counted and an empty
  // list speaks for the second run alone.
  LogCapture log;
  const PreferenceStore again(file);
  EXPECT_THAT(log.Errors(), IsEmpty());
  EXPECT_EQ(again.GetInt("Level"), 12);
  // The one copy comes from the first run. The file itself still holds the bad value, so the
  // second run meets it again and must recognise that it has been saved already.
  EXPECT_THAT(OtherFiles(folder.Path(), file), SizeIs(1));
}

TEST(PreferenceStore, ABatchWritesItsChangesOnceAtItsOutermostEnd) {
  TempFolder folder;
  const auto file = folder / "preferences.json";
  PreferenceStore store(file);
  {
    const PreferenceStore::Batch outer(store);
    store.SetInt("SoftCurrency", 40);
    // Inside a batch Flush returns false because the changes are not on disk yet, though nothing
    // has failed.
    EXPECT_FALSE(store.Flush());
    {
      const PreferenceStore::Batch inner(store);
      store.SetInt("Level", 3);
      EXPECT_FALSE(store.Flush());
    }
    // The end of the inner batch has passed here, and its change waits together with the outer
    // one's.
    EXPECT_FALSE(std::filesystem::exists(file)) << "the inner batch's end wrote";
    EXPECT_TRUE(store.HasUnsavedChanges());
  }
  EXPECT_FALSE(store.HasUnsavedChanges());
  // Opened while the first store is still alive, so what it reads was written by the end of the
  // outer batch and not by the closing of the store.
  const PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("SoftCurrency"), 40);
  EXPECT_EQ(reopened.GetInt("Level"), 3);
}

TEST(PreferenceStore, EachUnreadableFileIsKeptEvenWhenTheyFollowEachOther) {
  TempFolder folder;
  const auto file = folder / "preferences.json";
  LogCapture log;
  WriteBytes(file, "first damage");
  { PreferenceStore store(file); }
  // The first store moved its file away, so this creates a new one at the same path. A copy name
  // that did not differ between the two would replace the first copy.
  WriteBytes(file, "second damage");
  { PreferenceStore store(file); }
  // Contents are gathered because the names of the copies are not fixed and the listing has no set
  // order.
  std::vector<std::string> kept;
  for (const auto& path : OtherFiles(folder.Path(), file)) kept.push_back(ReadBytes(path));
  EXPECT_THAT(kept, ::testing::UnorderedElementsAre("first damage", "second damage"));
}

TEST(PreferenceStore, AFolderInPlaceOfTheFileIsMovedAsideToo) {
  TempFolder folder;
  const auto file = folder / "preferences.json";
  std::filesystem::create_directory(file);
  LogCapture log;
  PreferenceStore store(file);
  EXPECT_THAT(log.Errors(), SizeIs(1));
  store.SetInt("coins", 2);
  EXPECT_TRUE(store.Flush());
  // A directory left at this path would have stood in the way of the new file, so success here
  // depends on the move.
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST(PreferenceStore, AFailedFlushKeepsTheChangesAndTheNextFlushWritesThem) {
  TempFolder folder;
  // With its parent folder missing, the write fails however often it is tried, until the test
  // creates the folder.
  const auto file = folder / "later" / "preferences.json";  // the folder does not exist yet
  PreferenceStore store(file);
  store.SetInt("coins", 9);
  {
    LogCapture log;
    EXPECT_FALSE(store.Flush());
    ASSERT_THAT(log.Errors(), SizeIs(1));
    // The error names the temporary file, which is written beside the target first; that is the
    // step that fails here.
    EXPECT_THAT(log.Errors()[0], HasSubstr("preferences.json.tmp"));
    // Changes a value between the two failures, so the second flush has something new to write and
    // still must not log again.
    store.SetInt("coins", 10);
    EXPECT_FALSE(store.Flush());
    EXPECT_THAT(log.Errors(), SizeIs(1)) << "a failure that goes on is told once";
    EXPECT_TRUE(store.HasUnsavedChanges());
  }
  std::filesystem::create_directory(folder / "later");
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.HasUnsavedChanges());
  // The later value of 10 arrives, not the 9 that was pending at the first failure. The first
  // store is still open, so the flush above wrote it.
  EXPECT_EQ(PreferenceStore(file).GetInt("coins"), 10);
}

TEST(PreferenceStore, ClosingTheStoreWritesPendingChanges) {
  TempFolder folder;
  const auto file = folder / "preferences.json";
  { PreferenceStore(file).SetString("Location", "castle"); }
  // The first store was a temporary, closed at the end of its statement without a call to Flush,
  // so only its destructor can have written the value.
  EXPECT_EQ(PreferenceStore(file).GetString("Location"), "castle");
}
