/*
 * Answers the two settings lookups that need a fallback when nothing was authored.
 */
#include "core/GameSettings.h"

namespace Vexalo {

const Vexalo::AdSettings& GameSettings::AdSettings() const {
  static const Vexalo::AdSettings defaults;
  return _adSettings ? *_adSettings : defaults;
}

std::int32_t GameSettings::HammersFor(std::int32_t completedLevels) const {
  // Both ends count: with rows 0-5 and 5-9, level 5 takes the first.
  for (const auto& row : _hammersPerLevel)
    if (row.LevelFrom <= completedLevels && completedLevels <= row.LevelTo) return row.Hammers;
  return 0;
}

}  // namespace Vexalo
