// The preference wrappers: reads from memory, write-through with an immediate flush, no write and no
// listener for an equal value, and what construction writes back.
#include "persistence/PrefsDouble.h"
#include "persistence/PrefsIntArray.h"
#include "persistence/PrefsNumber.h"
#include "persistence/PrefsString.h"
#include "platform/scene/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

using namespace Modules::Saves;
using Engine::LogCapture;
using Engine::PreferenceStore;
using Engine::Testing::FileStamp;
using Engine::Testing::StampOf;
using Engine::Testing::TempFolder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

/// A preference store in a temporary folder, which tests can restart and read behind its back.
class PrefsTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return _folder / "preferences.json"; }
  PreferenceStore& Store() { return *_store; }
  /// Closes the store (writing pending changes) and opens it again, as a new run of the game would.
  void Restart() {
    // The old store has to be gone before the new one opens. Assigning make_unique directly would
    // build the new store first, and it would read the file before the pending changes reached it.
    // Wrappers made earlier were given the old store, so tests make new ones after this.
    _store.reset();
    _store = std::make_unique<PreferenceStore>(File());
  }
  /// What the file on disk holds now.
  PreferenceStore::Values OnDisk() const { return PreferenceStore(File()).All(); }
  /// True when the file was written since the last call.
  bool Written() {
    const FileStamp now = StampOf(File());
    // Stores the new stamp and compares it with the previous one. Asking therefore also resets the
    // answer, which is why tests call Written() on its own line to discard earlier writes.
    return std::exchange(_stamp, now) != now;
  }

 private:
  // Declared before the store because the store's initializer calls File(), which needs the
  // folder. Destruction runs in reverse, so the store closes while its folder still exists.
  TempFolder _folder;
  std::unique_ptr<PreferenceStore> _store = std::make_unique<PreferenceStore>(File());
  FileStamp _stamp;
};

}  // namespace

TEST_F(PrefsTest, SettingAnEqualValueWritesNothingAndCallsNoListener) {
  PrefsInt coins(Store(), "SoftCurrency");
  PrefsFloat volume(Store(), "Volume");
  PrefsString location(Store(), "Location");
  std::vector<std::string> calls;
  Engine::Connections kept;
  kept.push_back(coins.OnChanged.Add([&](std::int32_t value) { calls.push_back("coins " + std::to_string(value)); }));
  kept.push_back(volume.OnChanged.Add([&](float value) { calls.push_back("volume " + std::to_string(value)); }));
  kept.push_back(location.OnChanged.Add([&](const std::string& value) { calls.push_back("location " + value); }));
  coins.SetValue(40);
  volume.SetValue(0.5f);
  location.SetValue("forest");
  // std::to_string prints a float with six decimals, hence "0.500000".
  EXPECT_THAT(calls, ElementsAre("coins 40", "volume 0.500000", "location forest"));
  Written();

  // A change waits in the store; an equal set must not flush it out, nor call anyone.
  Store().SetInt("Pending", 1);
  coins.SetValue(40);
  volume.SetValue(0.5f);
  location.SetValue("forest");
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_FALSE(Written());
  // Any flush would have carried "Pending" to disk along with the rest, so its absence shows that
  // the equal sets did not flush at all.
  EXPECT_EQ(OnDisk().count("Pending"), 0u);

  coins.SetValue(41);
  EXPECT_TRUE(Written());
  EXPECT_EQ(OnDisk().at("SoftCurrency"), PreferenceStore::Entry(41));
  EXPECT_EQ(calls.back(), "coins 41");
}

TEST_F(PrefsTest, ListenersRunAfterTheValueIsOnDisk) {
  PrefsInt hammer(Store(), "Hammer");
  std::optional<PreferenceStore::Entry> seen;
  Engine::Connections kept;
  // The listener reads the file itself while it is being called, so it finds 12 only if the flush
  // came before the notification.
  kept.push_back(hammer.OnChanged.Add([&](std::int32_t) { seen = OnDisk().at("Hammer"); }));
  hammer.SetValue(12);
  EXPECT_EQ(seen, PreferenceStore::Entry(12));
  EXPECT_EQ(hammer.Value(), 12);
}

TEST_F(PrefsTest, AddGoesThroughTheSetter) {
  PrefsInt coins(Store(), "SoftCurrency");
  coins.SetValue(3);
  int calls = 0;
  Engine::Connections kept;
  kept.push_back(coins.OnChanged.Add([&](std::int32_t) { ++calls; }));
  Written();
  // Adding 0 sets the value it already has, so the setter's equality check stops both the write
  // and the call.
  coins.Add(0);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Written());
  // 3 - 5 = -2: the wrapper does not stop at zero, so a balance that must not go negative has to
  // be checked by its caller.
  coins.Add(-5);
  EXPECT_EQ(coins.Value(), -2);
  EXPECT_EQ(OnDisk().at("SoftCurrency"), PreferenceStore::Entry(-2));
  coins.SetValue(std::numeric_limits<std::int32_t>::max());
  coins.Add(1);  // 32-bit arithmetic wraps
  EXPECT_EQ(coins.Value(), std::numeric_limits<std::int32_t>::min());

  PrefsDouble distance(Store(), "Distance");
  distance.Add(1.25);
  distance.Add(1.25);
  // 1.25 and 2.5 are exact in binary, so comparing with == is sound here.
  EXPECT_EQ(distance.Value(), 2.5);
}

TEST_F(PrefsTest, ConstructionWritesBackALoadedValueThatDiffersFromEmpty) {
  Store().SetInt("StoredZero", 0);
  Store().SetInt("StoredFive", 5);
  Store().SetString("StoredText", "castle");
  // Flushing the prepared values and discarding that write leaves only writes made by the
  // constructors for the checks below.
  Store().Flush();
  Written();

  // A number that loads as 0 is not written back, so reading an absent key through a wrapper does
  // not create it.
  EXPECT_EQ(PrefsInt(Store(), "Absent").Value(), 0);
  EXPECT_EQ(PrefsInt(Store(), "StoredZero", 1).Value(), 0);  // present: the default does not apply
  EXPECT_EQ(PrefsFloat(Store(), "AbsentFloat").Value(), 0.0f);
  EXPECT_FALSE(Store().HasKey("Absent"));
  EXPECT_FALSE(Store().HasKey("AbsentFloat"));
  EXPECT_FALSE(Written());

  EXPECT_EQ(PrefsInt(Store(), "StoredFive").Value(), 5);
  EXPECT_EQ(PrefsString(Store(), "StoredText").Value(), "castle");
  EXPECT_FALSE(Written());  // written back, but the same values: the file stays as it is

  // Here the defaults differ from 0 and are stored during construction. The absent text is stored
  // too, although it is empty, unlike the absent numbers above.
  EXPECT_EQ(PrefsInt(Store(), "Defaulted", 1).Value(), 1);
  EXPECT_EQ(PrefsFloat(Store(), "DefaultedFloat", 0.5f).Value(), 0.5f);
  EXPECT_EQ(PrefsString(Store(), "AbsentText").Value(), "");
  EXPECT_TRUE(Written());
  const auto disk = OnDisk();
  EXPECT_EQ(disk.at("Defaulted"), PreferenceStore::Entry(1));
  EXPECT_EQ(disk.at("DefaultedFloat"), PreferenceStore::Entry(0.5f));
  EXPECT_EQ(disk.at("AbsentText"), PreferenceStore::Entry(std::string()));
}

TEST_F(PrefsTest, SoundSettingIsWrittenOnTheFirstRunAndNotAgain) {
  EXPECT_EQ(PrefsInt(Store(), "SoundSetting", 1).Value(), 1);
  EXPECT_TRUE(Written());
  EXPECT_EQ(OnDisk().at("SoundSetting"), PreferenceStore::Entry(1));
  Restart();
  // Discards whatever closing the old store may have written, so the last check sees only the
  // effect of the second construction.
  Written();
  EXPECT_EQ(PrefsInt(Store(), "SoundSetting", 1).Value(), 1);
  EXPECT_FALSE(Written());
}

TEST_F(PrefsTest, PrefsDoubleReadsItsTextAndWritesOnEverySet) {
  Store().SetString("Text", "0.1");
  Store().SetString("Junk", "1.5x");
  EXPECT_EQ(PrefsDouble(Store(), "Text").Value(), 0.1);
  // The whole text must be a number: "1.5x" gives 0, not the 1.5 it begins with.
  EXPECT_EQ(PrefsDouble(Store(), "Junk").Value(), 0.0);
  EXPECT_EQ(PrefsDouble(Store(), "Junk", 9.0).Value(), 0.0);  // present but not a number: 0, nothing written
  EXPECT_EQ(Store().GetString("Junk"), "1.5x");
  EXPECT_EQ(PrefsDouble(Store(), "Absent").Value(), 0.0);
  EXPECT_FALSE(Store().HasKey("Absent"));
  EXPECT_EQ(PrefsDouble(Store(), "Defaulted", 2.5).Value(), 2.5);
  // Doubles are kept as text in the store, so the entry to compare with is a string.
  EXPECT_EQ(OnDisk().at("Defaulted"), PreferenceStore::Entry(std::string("2.5")));

  PrefsDouble value(Store(), "Value");
  std::vector<double> calls;
  Engine::Connections kept;
  kept.push_back(value.OnChanged.Add([&](double v) { calls.push_back(v); }));
  value.SetValue(1e300);
  value.SetValue(1e300);
  // Unlike the other wrappers, an equal set still calls the listeners: two sets of 1e300 give two
  // calls.
  EXPECT_THAT(calls, ElementsAre(1e300, 1e300));
  EXPECT_EQ(OnDisk().at("Value"), PreferenceStore::Entry(std::string("1e+300")));
}

TEST(PrefsDoubleText, ReadsBackEveryDoubleAndRefusesOtherTexts) {
  // Covers the edges of the type: a fraction with no exact binary form, negative zero, the
  // smallest positive double, a large exponent and infinity.
  for (const double value : {0.1, -0.0, 1e300, 5e-324, -123456.789, std::numeric_limits<double>::infinity()}) {
    const auto parsed = PrefsDouble::Parse(PrefsDouble::Text(value));
    ASSERT_TRUE(parsed.has_value()) << value;
    // -0.0 == 0.0 is true, so the comparison below would miss a lost minus sign.
    EXPECT_EQ(std::signbit(*parsed), std::signbit(value));
    EXPECT_EQ(*parsed, value);
  }
  // NaN differs from itself and cannot go through the loop's equality check. The fallback of 0
  // makes a refused text fail here as well.
  EXPECT_TRUE(std::isnan(PrefsDouble::Parse(PrefsDouble::Text(std::nan(""))).value_or(0)));
  // Refused: empty text, a space on either side, trailing letters, hexadecimal, and a comma as
  // decimal point.
  for (const char* text : {"", " 1", "1 ", "1.5x", "0x10", "1,5"}) EXPECT_FALSE(PrefsDouble::Parse(text)) << text;
}

TEST_F(PrefsTest, PrefsIntArrayReadsBackWhatWasSet) {
  PrefsIntArray list(Store(), "List");
  EXPECT_THAT(list.Value(), IsEmpty());
  EXPECT_FALSE(Store().HasKey("List"));
  std::vector<std::vector<std::int32_t>> calls;
  Engine::Connections kept;
  kept.push_back(list.OnChanged.Add([&](const std::vector<std::int32_t>& value) { calls.push_back(value); }));
  list.SetValue({3, 1, 2});
  EXPECT_EQ(OnDisk().at("List"), PreferenceStore::Entry(std::string(R"({"Array":[3,1,2]})")));
  Restart();
  EXPECT_THAT(PrefsIntArray(Store(), "List").Value(), ElementsAre(3, 1, 2));

  // A second wrapper for the same key has listeners of its own. Emptying the list through it
  // stores the change but does not reach the listener on the first wrapper, so calls still holds
  // one entry at the end.
  PrefsIntArray again(Store(), "List");
  again.SetValue({});
  EXPECT_THAT(PrefsIntArray(Store(), "List").Value(), IsEmpty());
  EXPECT_THAT(calls, ElementsAre(ElementsAre(3, 1, 2)));
}

TEST_F(PrefsTest, PrefsIntArrayReadsATextThatIsNotAnIntegerListAsEmpty) {
  // A null or missing "Array" is an empty list, not an error. Only the outermost "Array" counts,
  // so the nested 9 is ignored, and the smallest 32-bit integer is still accepted.
  const std::pair<std::string, std::vector<std::int32_t>> fine[] = {
      {R"({"Array":null})", {}},
      {R"({})", {}},
      {R"({"Other":{"Array":[9]},"Array":[4,-2147483648]})", {4, std::numeric_limits<std::int32_t>::min()}},
  };
  for (const auto& [text, expected] : fine) {
    LogCapture log;
    Store().SetString("List", text);
    EXPECT_EQ(PrefsIntArray(Store(), "List").Value(), expected) << text;
    EXPECT_THAT(log.Errors(), IsEmpty()) << text;
  }
  // Wrong shapes, a fraction, 2147483648 (one past the largest 32-bit integer), a list cut short,
  // and 200 nested brackets under a key that is otherwise ignored. Each must give an empty list,
  // not a partial one.
  const std::string broken[] = {"not json",
                                "[1,2]",
                                R"({"Array":"1,2"})",
                                R"({"Array":[1.5]})",
                                R"({"Array":[2147483648]})",
                                R"({"Array":[[1]]})",
                                R"({"Array":{}})",
                                R"({"Array":[1,2)",
                                R"({"Other":)" + std::string(200, '[') + std::string(200, ']') + "}"};
  for (const std::string& text : broken) {
    // A new capture for each text, so the count of one error below belongs to this text alone.
    LogCapture log;
    Store().SetString("List", text);
    EXPECT_THAT(PrefsIntArray(Store(), "List").Value(), IsEmpty()) << text;
    // ASSERT rather than EXPECT, because the next line reads the first error and needs it to
    // exist.
    ASSERT_THAT(log.Errors(), SizeIs(1)) << text;
    EXPECT_THAT(log.Errors()[0], HasSubstr("\"List\"")) << text;
    EXPECT_EQ(Store().GetString("List"), text);  // left for the next set to replace
  }
}
