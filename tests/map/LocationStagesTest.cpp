// The rules over a location's stages and record: the current stage, the free first stage (in memory
// until the first purchase, also when the save file cannot be read), the next stage, completion, and
// the affordable-stage count, including records that match nothing in the location.
#include "map/LocationStages.h"
#include "persistence/LocationSaveDataRecord.h"
#include "persistence/Serializer.h"
#include "platform/scene/Log.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using Engine::LogCapture;
using Engine::Testing::TempFolder;
using Engine::Testing::WriteBytes;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using namespace Vexalo;

namespace {

/// A location whose stages cost the given hammers; stage i offers choices with ids 10 * i + 1 and
/// 10 * i + 2.
Location LocationOf(std::string id, const std::vector<std::int32_t>& costs) {
  std::vector<LocationLevel> stages;
  for (std::size_t i = 0; i < costs.size(); ++i) {
    const auto level = static_cast<std::int32_t>(i);
    stages.emplace_back(
        level, costs[i],
        std::vector<EntityData>{EntityData(10 * level + 1, nullptr, {}), EntityData(10 * level + 2, nullptr, {})});
  }
  return Location(std::move(id), std::move(stages));
}

LocationSaveData RecordOf(std::vector<EntitySaveData> entries) { return {"farm", std::move(entries)}; }

TEST(LocationStages, TheCurrentStageIsTheHighestStageBuilt) {
  const struct {
    std::vector<EntitySaveData> Entries;
    std::int32_t Current;
  } cases[] = {
      {{}, 0},
      {{{0, 1}}, 0},
      {{{0, 1}, {1, 11}, {2, 21}}, 2},
      {{{2, 21}, {0, 1}, {1, 11}}, 2},  // the order of building does not matter
      {{{0, 1}, {3, 31}, {3, 32}}, 3},  // repeated numbers: the highest still counts
      {{{-4, 1}, {-2, 1}}, -2},
  };
  for (const auto& test : cases) EXPECT_EQ(CurrentStage(RecordOf(test.Entries)), test.Current);
}

TEST(LocationStages, TheNextStageFollowsTheCurrentOneAndTheLastOneCompletesTheLocation) {
  const Location farm = LocationOf("farm", {0, 5, 5, 8});
  const struct {
    std::vector<EntitySaveData> Entries;
    const LocationLevel* Next;
    bool Complete;
  } cases[] = {
      {{{0, 1}}, &farm.Levels()[1], false},
      {{{0, 1}, {1, 12}}, &farm.Levels()[2], false},
      {{{0, 1}, {1, 12}, {2, 21}, {3, 31}}, nullptr, true},
      // A record saved against more stages than the location now has counts as complete; one below
      // the first stage starts over from the first.
      {{{0, 1}, {7, 71}}, nullptr, true},
      {{{-3, 1}}, &farm.Levels()[1], false},
  };
  for (const auto& test : cases) {
    const auto record = RecordOf(test.Entries);
    EXPECT_EQ(NextStage(farm, CurrentStage(record)), test.Next) << CurrentStage(record);
    EXPECT_EQ(IsLocationComplete(farm, record), test.Complete) << CurrentStage(record);
  }
}

TEST(LocationStages, TheNextStageIsAffordableWithAtLeastItsCost) {
  const Location farm = LocationOf("farm", {0, 5, 3, 4});
  const auto fresh = RecordOf({{0, 1}});
  EXPECT_FALSE(CanBuildNext(farm, fresh, 4));
  EXPECT_TRUE(CanBuildNext(farm, fresh, 5));
  EXPECT_FALSE(CanBuildNext(farm, RecordOf({{0, 1}, {1, 11}, {2, 21}, {3, 31}}), 100));  // nothing left
}

TEST(LocationStages, AffordableStagesCountTheStagesTheHammersPayForOneAfterTheOther) {
  const Location farm = LocationOf("farm", {0, 5, 3, 4, 10});
  const struct {
    std::vector<EntitySaveData> Entries;
    std::int32_t Hammers;
    std::int32_t Affordable;
  } cases[] = {
      {{{0, 1}}, 0, 0},
      {{{0, 1}}, 4, 0},
      {{{0, 1}}, 5, 1},
      {{{0, 1}}, 7, 1},
      {{{0, 1}}, 8, 2},
      {{{0, 1}}, 11, 2},
      {{{0, 1}}, 12, 3},
      {{{0, 1}}, 22, 4},
      {{{0, 1}}, 999, 4},  // never past the last stage
      {{{0, 1}, {1, 11}, {2, 21}}, 14, 2},
      {{{0, 1}, {1, 11}, {2, 21}, {3, 31}, {4, 41}}, 999, 0},
      {{}, 5, 1},  // an empty record stands at stage 0
  };
  for (const auto& test : cases)
    EXPECT_EQ(AffordableStages(farm, RecordOf(test.Entries), test.Hammers), test.Affordable)
        << "current " << CurrentStage(RecordOf(test.Entries)) << ", hammers " << test.Hammers;
}

TEST(LocationStages, FindingStagesAndChoicesTakesTheFirstMatchOrNothing) {
  const Location farm = LocationOf("farm", {0, 5});
  EXPECT_EQ(FindStage(farm, 1), &farm.Levels()[1]);
  EXPECT_EQ(FindStage(farm, 2), nullptr);
  EXPECT_EQ(FindChoice(farm.Levels()[1], 12), &farm.Levels()[1].EntityData()[1]);
  EXPECT_EQ(FindChoice(farm.Levels()[1], 2), nullptr);  // a choice of another stage
}

class LocationRecordTest : public ::testing::Test {
 protected:
  LocationRecordTest() { Serializer::Attach(_folder.Path()); }
  ~LocationRecordTest() override { Serializer::Detach(); }

  std::filesystem::path File(const std::string& name) const { return _folder / (name + ".dat"); }
  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(_folder.Path()), {}));
  }

 private:
  TempFolder _folder;
};

TEST_F(LocationRecordTest, ALocationWithoutASaveFileStartsFromItsFreeFirstStageAndWritesNothing) {
  LogCapture log;
  const Location farm = LocationOf("farm", {0, 5});
  EXPECT_EQ(LoadLocationRecord(farm), (LocationSaveData{"farm", {{0, 1}}}));
  EXPECT_EQ(FilesInFolder(), 0u);
  EXPECT_FALSE(Serializer::IsFileExist("farm"));
  EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(LocationRecordTest, ASavedRecordIsReadAsSaved) {
  const Location farm = LocationOf("farm", {0, 5, 5});
  const LocationSaveData saved{"farm", {{0, 1}, {1, 12}}};
  Serializer::Save("farm", saved);
  EXPECT_EQ(LoadLocationRecord(farm), saved);
}

TEST_F(LocationRecordTest, AnUnreadableSaveFileCountsAsMissingAndIsKeptAside) {
  const Location farm = LocationOf("farm", {0, 5});
  WriteBytes(File("farm"), "not a record");
  LogCapture log;
  EXPECT_EQ(LoadLocationRecord(farm), (LocationSaveData{"farm", {{0, 1}}}));
  EXPECT_THAT(log.Lines(), SizeIs(1));
  EXPECT_EQ(FilesInFolder(), 2u);  // the file and the copy kept beside it
}

TEST(LocationStages, TheFreeFirstStageOfALocationWithoutChoicesIsAnEmptyRecord) {
  // Content the checker refuses; the game must still not invent a choice for it.
  EXPECT_EQ(FirstStageRecord(Location("bare", {})), (LocationSaveData{"bare", {}}));
  EXPECT_EQ(FirstStageRecord(Location("bare", {LocationLevel(0, 0, {})})), (LocationSaveData{"bare", {}}));
}

}  // namespace
