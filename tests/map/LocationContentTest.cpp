// Location assets written as content: a well-formed location reads every field, and the stage rules
// the code relies on (numbering 0, 1, 2, ..., at least one stage, a choice in every stage, no negative
// cost) are load errors naming the file and the JSON path of the member at fault.
#include "map/Location.h"
#include "map/MapTypes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/content/SceneTypes.h"
#include "platform/services/ServiceTypes.h"
#include "platform/ui/UiTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Vexalo::Location;
using Vexalo::LocationData;

namespace {

// Feeds asset text to a real content library held in memory, so a test sees the values and errors
// that loading a file would give.
class LocationContentTest : public ::testing::Test {
 protected:
  // The types are registered before a test loads anything, since the library looks up the type key
  // in the registry. The house scene is stored as text too, so that references to it from a
  // location resolve.
  LocationContentTest() : _library("content", _registry) {
    Engine::RegisterSceneTypes(_registry);
    Engine::RegisterUiTypes(_registry);
    Engine::RegisterServiceTypes(_registry);
    Vexalo::RegisterMapTypes(_registry);
    _library.SetFileText("locations/house.json", R"({ "root": { "name": "House" } })");
  }

  // Each call replaces the text of the same path and then asks for the asset as type A. The rules
  // test depends on this, because it loads farm.json many times with different text and under two
  // types.
  template <typename A>
  Engine::LoadResult<std::shared_ptr<const A>> Load(const std::string& text) {
    _library.SetFileText("locations/farm.json", text);
    return _library.GetAsset<A>("locations/farm.json");
  }

  /// "pointer: message" of each error, in order.
  static std::vector<std::string> Faults(const std::vector<Engine::ContentError>& errors) {
    // Joins path and message, so one comparison covers both where an error is reported and what it
    // says. The order is kept, which makes the order of reporting part of the expectation.
    std::vector<std::string> faults;
    for (const auto& error : errors) faults.push_back(error.Pointer + ": " + error.Message);
    return faults;
  }

 private:
  // Declared before the library because the library is constructed with it; members are built in
  // declaration order and destroyed in reverse.
  Engine::Registry _registry;
  Engine::ContentLibrary _library;
};

TEST_F(LocationContentTest, AWellFormedLocationReadsEveryField) {
  const auto loaded = Load<Location>(R"({
    "type": "Location", "_id": "farm", "_name": "location_farm", "_mapIcon": { "emoji": "🏡" },
    "_locationComponent": "locations/house.json",
    "_levels": [
      { "_level": 0, "_cost": 0, "_entityData": [ { "_id": 0, "_previewImage": { "emoji": "🌱", "name": "sprout" },
                                                    "_entities": [ { "_entity": "locations/house.json" }, { "_entity": null } ] } ] },
      { "_level": 1, "_cost": 7, "_entityData": [ { "_id": 0, "_previewImage": { "emoji": "🌳" } },
                                                  { "_id": 4, "_previewImage": { "emoji": "🌲" }, "_isPremium": true } ],
        "_hideEntityData": [ { "_level": 0 } ] }
    ] })");
  // The error list is checked for being empty before its first entry is read for the message.
  ASSERT_TRUE(loaded) << (loaded.Errors.empty() ? "" : loaded.Errors.front().ToString());
  const Location& farm = *loaded.Value;
  EXPECT_EQ(farm.Id(), "farm");
  EXPECT_EQ(farm.Name().Key, "location_farm");
  EXPECT_NE(farm.MapIcon(), nullptr);
  EXPECT_NE(farm.LocationComponent(), nullptr);
  // The sizes are asserted before the elements are indexed, so a short list stops the test instead
  // of reading out of range.
  ASSERT_EQ(farm.Levels().size(), 2u);
  const auto& first = farm.Levels()[0];
  ASSERT_EQ(first.EntityData().size(), 1u);
  EXPECT_EQ(first.EntityData()[0].PreviewImage()->Name(), "sprout");
  ASSERT_EQ(first.EntityData()[0].Entities().size(), 2u);
  EXPECT_NE(first.EntityData()[0].Entities()[0].EntityObject(), nullptr);
  EXPECT_EQ(first.EntityData()[0].Entities()[1].EntityObject(), nullptr);  // an empty entry, skipped when built
  const auto& second = farm.Levels()[1];
  EXPECT_EQ(second.Level(), 1);
  EXPECT_EQ(second.Cost(), 7);
  // The second choice has id 4 at index 1, which shows that a choice's id is read from the content
  // and is not its position.
  EXPECT_EQ(second.EntityData()[1].Id(), 4);
  // The first choice leaves out _isPremium, so this pins the default of false.
  EXPECT_FALSE(second.EntityData()[0].IsPremium());
  EXPECT_TRUE(second.EntityData()[1].IsPremium());
  ASSERT_EQ(second.HideEntityData().size(), 1u);
  EXPECT_EQ(second.HideEntityData()[0].Level(), 0);
}

TEST_F(LocationContentTest, StagesThatBreakTheRulesAreErrorsAtTheirJsonPath) {
  const char* choice = R"([ { "_id": 0, "_previewImage": { "emoji": "🌱" } } ])";
  // Writes one stage as JSON. For example, stage(1, -3) gives level 1 with cost -3 and one valid
  // choice, while passing false leaves the choice list empty. The defaults are valid, so a row
  // departs from the rules only where it says so.
  const auto stage = [choice](int level, int cost = 0, bool withChoice = true) {
    return "{ \"_level\": " + std::to_string(level) + ", \"_cost\": " + std::to_string(cost) +
           ", \"_entityData\": " + (withChoice ? choice : "[]") + " }";
  };
  // Pairs a stage list with the faults it must give; the first row is valid and expects none. A
  // stage is compared with its own index and not with the stage before it. So a list numbered 1, 2
  // gives two faults, and 0, 2, 1 gives faults at indexes 1 and 2 but not at 0.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"[" + stage(0) + "," + stage(1) + "," + stage(2) + "]", {}},
      {"[]", {"/_levels: a location needs at least one stage"}},
      {"[" + stage(1) + "," + stage(2) + "]",
       {"/_levels/0/_level: stage 0 is numbered 1: stages are numbered 0, 1, 2, ... in list order",
        "/_levels/1/_level: stage 1 is numbered 2: stages are numbered 0, 1, 2, ... in list order"}},
      {"[" + stage(0) + "," + stage(2) + "," + stage(1) + "]",
       {"/_levels/1/_level: stage 1 is numbered 2: stages are numbered 0, 1, 2, ... in list order",
        "/_levels/2/_level: stage 2 is numbered 1: stages are numbered 0, 1, 2, ... in list order"}},
      {"[" + stage(0) + "," + stage(0) + "]",
       {"/_levels/1/_level: stage 1 is numbered 0: stages are numbered 0, 1, 2, ... in list order"}},
      {"[" + stage(0) + "," + stage(1, 5, false) + "]",
       {"/_levels/1/_entityData: stage 1 has no choice: every stage needs at least one"}},
      {"[" + stage(0) + "," + stage(1, -3) + "]",
       {"/_levels/1/_cost: stage 1 costs -3 hammers: a cost cannot be below 0"}},
  };
  for (const auto& [levels, faults] : cases) {
    const auto location = Load<Location>(R"({ "type": "Location", "_id": "farm", "_levels": )" + levels + "}");
    // Whole lists are compared, so an extra error fails the row just as a missing one does.
    EXPECT_EQ(Faults(location.Errors), faults) << levels;
    for (const auto& error : location.Errors) EXPECT_THAT(error.File, HasSubstr("locations/farm.json"));
    // LocationData must obey the same rules with the same wording, so the list is loaded again
    // under that type. A change to the rules has to keep both types in step.
    const auto data = Load<LocationData>(R"({ "type": "LocationData", "_id": "farm", "_levels": )" + levels + "}");
    EXPECT_EQ(Faults(data.Errors), faults) << "LocationData " << levels;
  }
}

// Leaving the member out must give the same error as an empty list, at the path where the member
// would have been.
TEST_F(LocationContentTest, ALocationWithoutAStageListIsAnError) {
  const auto location = Load<Location>(R"({ "type": "Location", "_id": "farm" })");
  EXPECT_THAT(Faults(location.Errors), ElementsAre("/_levels: a location needs at least one stage"));
}

}  // namespace
