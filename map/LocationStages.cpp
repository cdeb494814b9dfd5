/*
 * Works out a location's progress from its stage list and its building record. CurrentStage reads
 * a stage number from the record, EffectiveStage fits it to the list, and NextStage,
 * IsLocationComplete and AffordableStages build on the two. The stage and choice pointers returned
 * point into the location's own lists, so they must not outlive them.
 */
#include "map/LocationStages.h"

#include "persistence/LocationSaveDataRecord.h"
#include "persistence/Serializer.h"

#include <algorithm>

namespace Vexalo {

// The highest number counts, not the last entry, so the order does not matter: stages 0, 2, 1 give
// 2. An empty record gives 0.
std::int32_t CurrentStage(const LocationSaveData& record) {
  if (record.Data.empty()) return 0;
  std::int32_t highest = record.Data.front().Level;
  for (const EntitySaveData& entry : record.Data) highest = std::max(highest, entry.Level);
  return highest;
}

LocationSaveData FirstStageRecord(const Location& location) {
  LocationSaveData record{location.Id(), {}};
  // A first stage without choices has no id to record, so the record then stays empty.
  if (!location.Levels().empty() && !location.Levels().front().EntityData().empty()) {
    const LocationLevel& first = location.Levels().front();
    record.Data.push_back(EntitySaveData{first.Level(), first.EntityData().front().Id()});
  }
  return record;
}

LocationSaveData LoadLocationRecord(const Location& location) {
  if (auto saved = Serializer::Load<LocationSaveData>(location.Id())) return std::move(*saved);
  return FirstStageRecord(location);
}

const LocationLevel* FindStage(const Location& location, std::int32_t level) {
  const auto& stages = location.Levels();
  const auto found = std::find_if(stages.begin(), stages.end(),
                                  [level](const LocationLevel& stage) { return stage.Level() == level; });
  return found != stages.end() ? &*found : nullptr;
}

const EntityData* FindChoice(const LocationLevel& stage, std::int32_t entityId) {
  const auto& choices = stage.EntityData();
  const auto found = std::find_if(choices.begin(), choices.end(),
                                  [entityId](const EntityData& choice) { return choice.Id() == entityId; });
  return found != choices.end() ? &*found : nullptr;
}

// Maps a number the list lacks to one it has. With stages 0 to 3, 7 becomes 3 and -1 becomes 0; a
// number missing from the middle also becomes the first stage. An empty list returns the number
// unchanged, and the lookup in the callers then finds nothing.
std::int32_t EffectiveStage(const Location& location, std::int32_t level) {
  const auto& stages = location.Levels();
  if (stages.empty() || FindStage(location, level) != nullptr) return level;
  return level > stages.back().Level() ? stages.back().Level() : stages.front().Level();
}

const LocationLevel* NextStage(const Location& location, std::int32_t level) {
  const auto& stages = location.Levels();
  const LocationLevel* stage = FindStage(location, EffectiveStage(location, level));
  if (stage == nullptr) return nullptr;
  // The stage pointer comes from this same contiguous list, so the subtraction gives its position.
  const auto position = static_cast<std::size_t>(stage - stages.data());
  return position + 1 < stages.size() ? &stages[position + 1] : nullptr;
}

bool IsLocationComplete(const Location& location, const LocationSaveData& record) {
  const LocationLevel* stage = FindStage(location, EffectiveStage(location, CurrentStage(record)));
  // The stage is null only for a location without stages, which counts as complete; testing that
  // first keeps back() from being called on an empty list.
  return stage == nullptr || stage == &location.Levels().back();
}

bool CanBuildNext(const Location& location, const LocationSaveData& record, std::int32_t hammers) {
  const LocationLevel* next = NextStage(location, CurrentStage(record));
  return next != nullptr && hammers >= next->Cost();
}

// Costs add up from stage to stage. With costs 0, 2, 3, 4, the current stage 0 and 5 hammers, the
// sums are 2, 5 and 9, so two stages are affordable.
std::int32_t AffordableStages(const Location& location, const LocationSaveData& record, std::int32_t hammers) {
  // Stage numbers are list positions (the content checker holds content to it), so the stages after
  // the current one are the list from position current + 1 on.
  const auto count = static_cast<std::int64_t>(location.Levels().size());
  const std::int64_t current = EffectiveStage(location, CurrentStage(record));
  // The sum has 64 bits so that adding several 32-bit costs does not overflow.
  std::int64_t sum = 0;
  std::int32_t affordable = 0;
  while (current + affordable < count - 1) {
    // A negative stage number would otherwise become a huge index in the cast below.
    if (current + affordable + 1 < 0) break;
    sum += location.Levels()[static_cast<std::size_t>(current + affordable + 1)].Cost();
    if (hammers < sum) break;
    ++affordable;
  }
  return affordable;
}

}  // namespace Vexalo
