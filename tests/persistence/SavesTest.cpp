// The Saves registry: its keys and defaults, the wrappers made once, and first-start detection that
// holds across runs of the game.
#include "core/CoinsCounter.h"
#include "persistence/Persistence.h"
#include "persistence/Saves.h"
#include "persistence/Serializer.h"
#include "platform/scene/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using Engine::PreferenceStore;
using Engine::Testing::TempFolder;
using Modules::Saves::PrefsInt;
using Modules::Saves::PrefsString;
using Vexalo::Persistence;
using Vexalo::Saves;

namespace {

// Opens the file through a second store, so the tests compare what has reached the disk and not
// what the live Persistence still holds in memory. The result is a snapshot: after a further
// change it has to be read again.
PreferenceStore::Values OnDisk(const TempFolder& folder) {
  return PreferenceStore(folder / std::string(Persistence::PreferenceFileName)).All();
}

}  // namespace

TEST(Saves, EveryPreferenceHasItsKeyAndItsValueWhenAbsent) {
  TempFolder folder;
  Persistence persistence(folder.Path());
  // Wrapper is a function and not a reference, so that filling the table makes no wrapper. Text
  // repeats the key as a literal: changing a key constant then fails here, where it would
  // otherwise lose the values players have stored under the old text.
  const struct {
    std::function<PrefsInt&()> Wrapper;
    std::string_view Key;
    const char* Text;
    std::int32_t Default;
  } ints[] = {
      {Saves::PrivacyPolicy, Saves::PrivacyPolicyKey, "PrivacyPolicy", 0},
      {Saves::SoundSetting, Saves::SoundSettingKey, "SoundSetting", 1},
      {Saves::VibrationSetting, Saves::VibrationSettingKey, "VibrationSetting", 1},
      {Saves::SoftCurrency, Saves::SoftCurrencyKey, "SoftCurrency", 0},
      {Saves::HardCurrency, Saves::HardCurrencyKey, "HardCurrency", 0},
      {Saves::LevelComplete, Saves::LevelCompleteKey, "Level", 0},
      {Saves::ChestKeys, Saves::ChestKey, "ChestKeys", 0},
      {Saves::ForceRewardedAds, Saves::ForceRewardedAdsKey, "ForceRewardedAds", 0},
      {Saves::Hammer, Saves::HammerKey, "Hammer", 0},
  };
  Saves::PrivacyPolicy();  // the first use makes every wrapper
  // Taken before any Value() is read, so the entries found can only come from making the wrappers.
  const auto disk = OnDisk(folder);
  for (const auto& test : ints) {
    EXPECT_EQ(test.Key, test.Text);
    EXPECT_EQ(test.Wrapper().Key(), test.Text);
    EXPECT_EQ(test.Wrapper().Value(), test.Default) << test.Text;
    // A default other than 0 was written back when the wrappers were made; a 0 was not.
    const auto stored = disk.find(test.Text);
    // SoundSetting (1) must be stored as 1, while SoftCurrency (0) must have no entry. The test
    // against end() comes first because an absent entry cannot be dereferenced.
    if (test.Default != 0)
      EXPECT_TRUE(stored != disk.end() && stored->second == PreferenceStore::Entry(test.Default)) << test.Text;
    else
      EXPECT_EQ(stored, disk.end()) << test.Text;
  }
  const struct {
    std::function<PrefsString&()> Wrapper;
    std::string_view Key;
    const char* Text;
  } texts[] = {
      {Saves::ApplicationVersion, Saves::ApplicationVersionKey, "CurrentApplicationVersion"},
      {Saves::Location, Saves::LocationKey, "Location"},
  };
  for (const auto& test : texts) {
    EXPECT_EQ(test.Key, test.Text);
    EXPECT_EQ(test.Wrapper().Key(), test.Text);
    EXPECT_EQ(test.Wrapper().Value(), "");
    // Unlike a default of 0, an empty default text is written back. A missing key is replaced by
    // the number 0, which is not equal to an empty text, so the check fails with its message where
    // at() would throw.
    EXPECT_EQ(disk.count(test.Text) ? disk.at(test.Text) : PreferenceStore::Entry(0),
              PreferenceStore::Entry(std::string()))
        << test.Text;
  }
}

TEST(Saves, EveryPartOfTheGameGetsTheSameWrappers) {
  TempFolder folder;
  Persistence persistence(folder.Path());
  PrefsInt& coins = Saves::SoftCurrency();
  int calls = 0;
  Engine::Connections kept;
  kept.push_back(coins.OnChanged.Add([&](std::int32_t) { ++calls; }));
  Saves::SoftCurrency().Add(5);
  EXPECT_EQ(&Saves::SoftCurrency(), &coins);
  EXPECT_EQ(calls, 1);
}

TEST(Saves, StoredValuesAreReadInTheNextRun) {
  TempFolder folder;
  {
    Persistence persistence(folder.Path());
    Saves::SoftCurrency().SetValue(250);
    // The default is 1, so this shows that a stored 0 is kept and not mistaken for an absent
    // value.
    Saves::SoundSetting().SetValue(0);
    Saves::Location().SetValue("castle");
  }
  Persistence persistence(folder.Path());
  EXPECT_EQ(Saves::SoftCurrency().Value(), 250);
  EXPECT_EQ(Saves::SoundSetting().Value(), 0);
  EXPECT_EQ(Saves::Location().Value(), "castle");
}

TEST(Saves, FirstApplicationStartIsTrueOnceAndNeverAgainInLaterRuns) {
  TempFolder folder;
  {
    Persistence persistence(folder.Path());
    EXPECT_TRUE(Saves::IsFirstApplicationStart());
    // The second answer is already false although the key is not on disk yet, so it comes from the
    // values in memory.
    EXPECT_FALSE(Saves::IsFirstApplicationStart());
    // Set without a flush of its own: the next change of any value writes it.
    EXPECT_EQ(OnDisk(folder).count("FirstApplicationStart"), 0u);
    Saves::SoftCurrency().SetValue(100);
    EXPECT_EQ(OnDisk(folder).at("FirstApplicationStart"), PreferenceStore::Entry(1));
  }
  {
    Persistence persistence(folder.Path());
    EXPECT_FALSE(Saves::IsFirstApplicationStart());
  }
  // The first folder already holds the key, so the second case needs a folder of its own to have a
  // first start again.
  TempFolder other;
  {
    // No change after the first start: closing the store still writes the key.
    {
      Persistence persistence(other.Path());
      EXPECT_TRUE(Saves::IsFirstApplicationStart());
    }
    Persistence persistence(other.Path());
    EXPECT_FALSE(Saves::IsFirstApplicationStart());
  }
}

// No Persistence is made here. The test relies on those of earlier tests having detached the
// registries when they were destroyed.
TEST(Saves, UsingTheRegistriesBeforeStartUpAttachesThemIsAnError) {
  EXPECT_THROW(Saves::SoftCurrency(), std::logic_error);
  EXPECT_THROW(Saves::IsFirstApplicationStart(), std::logic_error);
  EXPECT_THROW(Vexalo::Serializer::IsFileExist("forest"), std::logic_error);
}

namespace {
// Counts the coin balance's changes while enabled.
class CoinWatcher : public Engine::Component {
 public:
  int Changes = 0;

 protected:
  void OnEnable() override { Subscribe(Saves::SoftCurrency().OnChanged, &CoinWatcher::Changed); }

 private:
  void Changed(std::int32_t) { ++Changes; }
};
}  // namespace

// Components that listen to the saved values may go before or after the binding that owns them:
// neither order touches a freed value or asks the registry for a value after it is detached.
TEST(Saves, ListenersAndTheBindingMayGoInEitherOrder) {
  for (const bool bindingFirst : {true, false}) {
    SCOPED_TRACE(bindingFirst ? "the binding goes first" : "the world goes first");
    TempFolder folder;
    auto persistence = std::make_unique<Persistence>(folder.Path());
    auto world = std::make_unique<Engine::Testing::TestWorld>();
    Engine::SceneNode& node = world->CreateNode("Coins");
    node.AddComponent<Vexalo::CoinsCounter>();
    auto& watcher = node.AddComponent<CoinWatcher>();
    Saves::SoftCurrency().Add(3);
    EXPECT_EQ(watcher.Changes, 1);
    Engine::LogCapture log;
    if (bindingFirst) {
      persistence.reset();
      node.SetActive(false);  // disabling lets go of subscriptions to values that are gone
    }
    world.reset();
    persistence.reset();
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
  }
}
