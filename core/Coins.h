// Coins: the rules by which the game screen and its pop-ups spend and grant coins. The balance is
// Saves::SoftCurrency; a purchase is allowed when the balance is at least the cost, and the cost is
// taken before the purchased action runs.
#pragma once

#include "core/LevelInfo.h"

#include <cstdint>

namespace Vexalo::Coins {

/// The coin balance now.
std::int32_t Balance();

/// Whether the balance covers `cost`. A cost below 0 counts as 0: a free item never pays out.
bool CanAfford(std::int32_t cost);

/// Takes `cost` (0 when below 0) off the balance when it covers it; returns whether it did.
bool TrySpend(std::int32_t cost);

/// Adds `amount` (nothing when below 1) to the balance, stopping at the largest 32-bit value rather
/// than wrapping round to a negative balance.
void Grant(std::int32_t amount);

/// The skip, paid (`cost` from the settings) or free (0, when a video paid for it): when the balance
/// covers `cost`, takes it, marks the level of `info` skipped and raises OnSkipLevel and OnLevelWin,
/// and returns true; else changes nothing and returns false. The charge and the level counted as
/// completed reach the preference file in one write.
bool TrySkipLevel(const LevelInfoPtr& info, std::int32_t cost);

}  // namespace Vexalo::Coins
