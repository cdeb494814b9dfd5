// The rules over a location's stages and its building record, written once for every screen that
// reads them (the location screen builds by them, the level-win screen shows progress by them).
//
// - The current stage of a record is the highest Level among its entries (the last of them when
//   several share it), 0 for a record without entries.
// - The first stage is free: a location without a save file (or with one that cannot be read, which
//   Serializer keeps aside) starts from a record with one entry, the first stage with its first
//   choice. That record lives in memory only; the first purchase writes it with the new entry.
// - The next stage of stage number n is the stage after the first stage numbered n; the location is
//   complete when that stage is the last one.
// - A current stage that names no stage of the location (a record saved against content that had
//   more stages, or edited by hand) is read as the nearest stage: above the last stage it is the
//   last one, so the location counts as complete; below the first it is the first. So such a record
//   neither strands the player with nothing to build nor offers a stage twice.
#pragma once

#include "map/Location.h"
#include "map/LocationSaveData.h"

#include <cstdint>

namespace Vexalo {

/// The current stage number of `record` (see above).
std::int32_t CurrentStage(const LocationSaveData& record);

/// The record of a location nobody has built in yet: the location's Id and one entry for its first
/// stage with that stage's first choice (no entries for a location without stages or choices).
LocationSaveData FirstStageRecord(const Location& location);

/// The location's saved record (Serializer, under the location's Id), or FirstStageRecord when there
/// is no readable one. Writes nothing.
LocationSaveData LoadLocationRecord(const Location& location);

/// The first stage numbered `level`, or null.
const LocationLevel* FindStage(const Location& location, std::int32_t level);
/// The first choice of `stage` with id `entityId`, or null.
const EntityData* FindChoice(const LocationLevel& stage, std::int32_t entityId);

/// The stage number `level` stands for: itself when a stage has it, else the nearest end (see above).
/// Gives `level` unchanged for a location without stages.
std::int32_t EffectiveStage(const Location& location, std::int32_t level);

/// The stage after the first stage numbered EffectiveStage(`level`), or null when that one is last.
const LocationLevel* NextStage(const Location& location, std::int32_t level);

/// True when the record's current stage is the location's last stage (or a location without stages).
bool IsLocationComplete(const Location& location, const LocationSaveData& record);

/// True when the stage after the current one exists and `hammers` pay for it.
bool CanBuildNext(const Location& location, const LocationSaveData& record, std::int32_t hammers);

/// How many further stages `hammers` pay for one after the other, counted from the current stage.
std::int32_t AffordableStages(const Location& location, const LocationSaveData& record, std::int32_t hammers);

}  // namespace Vexalo
