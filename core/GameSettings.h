// The game's tuning values, authored as settings assets: the economy (GameSettings), the advertising
// defaults (AdSettings) and the hammer table (rows of HammersPerLevel). Nothing changes them while the
// game runs; the setters are for content built by code and for tests.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Vexalo {

/// One row of the hammer table: completing a level whose stored number lies in [LevelFrom, LevelTo]
/// earns Hammers.
struct HammersPerLevel {
  std::int32_t LevelFrom = 0;
  std::int32_t LevelTo = std::numeric_limits<std::int32_t>::max();
  std::int32_t Hammers = 0;
};

/// Advertising defaults; the remote values "interstitial" and "level_ads" override them.
class AdSettings {
 public:
  /// Minimum gap in seconds between interstitial adverts.
  std::int32_t InterstitialTimer() const { return _interstitialTimer; }
  /// The stored completed-level number from which interstitials are shown.
  std::int32_t LevelNumber() const { return _levelNumber; }

  void SetInterstitialTimer(std::int32_t seconds) { _interstitialTimer = seconds; }
  void SetLevelNumber(std::int32_t level) { _levelNumber = level; }

 private:
  friend struct CoreTypes;
  std::int32_t _interstitialTimer = 30;
  std::int32_t _levelNumber = 1;
};

class GameSettings {
 public:
  std::int32_t InitCoins() const { return _initCoins; }
  std::int32_t ShowRateUsLevel() const { return _showRateUsLevel; }
  std::int32_t BaseRewardedAmount() const { return _baseRewardedAmount; }
  std::int32_t WinLevelRewardedAmount() const { return _winLevelRewardedAmount; }
  std::int32_t RestartCost() const { return _restartCost; }
  std::int32_t TipCost() const { return _tipCost; }
  std::int32_t SkipLevelCost() const { return _skipLevelCost; }
  const std::vector<Vexalo::HammersPerLevel>& HammersPerLevel() const { return _hammersPerLevel; }
  /// Never null: an asset without advertising settings gets the defaults.
  const Vexalo::AdSettings& AdSettings() const;

  /// The hammers earned for a level when the stored completed-level number is `completedLevels`: the
  /// first row (in list order) whose range holds it; 0 when no row does.
  std::int32_t HammersFor(std::int32_t completedLevels) const;

  void SetInitCoins(std::int32_t value) { _initCoins = value; }
  void SetShowRateUsLevel(std::int32_t value) { _showRateUsLevel = value; }
  void SetBaseRewardedAmount(std::int32_t value) { _baseRewardedAmount = value; }
  void SetWinLevelRewardedAmount(std::int32_t value) { _winLevelRewardedAmount = value; }
  void SetRestartCost(std::int32_t value) { _restartCost = value; }
  void SetTipCost(std::int32_t value) { _tipCost = value; }
  void SetSkipLevelCost(std::int32_t value) { _skipLevelCost = value; }
  void SetHammersPerLevel(std::vector<Vexalo::HammersPerLevel> rows) { _hammersPerLevel = std::move(rows); }
  void SetAdSettings(std::shared_ptr<const Vexalo::AdSettings> settings) { _adSettings = std::move(settings); }

 private:
  friend struct CoreTypes;
  std::int32_t _initCoins = 0;
  std::int32_t _showRateUsLevel = 0;
  std::int32_t _baseRewardedAmount = 0;
  std::int32_t _winLevelRewardedAmount = 0;
  std::int32_t _restartCost = 0;
  std::int32_t _tipCost = 0;
  std::int32_t _skipLevelCost = 0;
  std::vector<Vexalo::HammersPerLevel> _hammersPerLevel;
  std::shared_ptr<const Vexalo::AdSettings> _adSettings;
};

}  // namespace Vexalo
