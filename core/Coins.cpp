/*
 * Spends and grants coins against one saved balance; a level skip is paid through the same check
 * before its events go out.
 */
#include "core/Coins.h"

#include "core/GameEvents.h"
#include "persistence/Saves.h"

#include <algorithm>
#include <limits>

namespace Vexalo::Coins {

std::int32_t Balance() { return Saves::SoftCurrency().Value(); }

bool CanAfford(std::int32_t cost) { return Balance() >= std::max<std::int32_t>(cost, 0); }

bool TrySpend(std::int32_t cost) {
  if (!CanAfford(cost)) return false;
  if (cost > 0) Saves::SoftCurrency().SetValue(Balance() - cost);
  return true;
}

void Grant(std::int32_t amount) {
  if (amount <= 0) return;
  // Summed in 64 bits, so 2147483647 + 1 clamps to the maximum instead of overflowing.
  const std::int64_t total = std::int64_t{Balance()} + amount;
  Saves::SoftCurrency().SetValue(
      static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max())));
}

bool TrySkipLevel(const LevelInfoPtr& info, std::int32_t cost) {
  if (!info) return false;
  // Held until return, so it spans the payment and both events.
  const auto batch = Saves::Batch();
  if (!TrySpend(cost)) return false;
  info->SkipLevel = true;
  RaiseOnHub(&GameEvents::OnSkipLevel, info);
  RaiseOnHub(&GameEvents::OnLevelWin);
  return true;
}

}  // namespace Vexalo::Coins
