// LevelInfo: the record of the level being played. The level manager makes one per load; it travels
// with the level events and is shared (by pointer) with everyone who receives it, so a tip taken on
// the game screen or a skip is seen by all.
#pragma once

#include "core/Level.h"
#include "platform/scene/LocalClock.h"

#include <cstdint>
#include <memory>

namespace Vexalo {

struct LevelInfo {
  std::shared_ptr<const ::Vexalo::Level> Level;
  /// One-based: the zero-based list index plus 1.
  std::int32_t LevelNumber = 0;
  Engine::LocalClock::TimePoint StartTime{};
  /// The load time at first, then the time the level was won.
  Engine::LocalClock::TimePoint FinishTime{};
  bool SkipLevel = false;
  /// After each tip, the number of the tip shown plus 1.
  std::int32_t Hint = 0;
};

using LevelInfoPtr = std::shared_ptr<LevelInfo>;

}  // namespace Vexalo
