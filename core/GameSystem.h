// GameSystem: the one game-wide object through which game code reaches the game settings and the
// two service adapters. It is created empty on first use and filled at start-up by Init; it lives for
// the whole process.
#pragma once

#include "core/GameSettings.h"

#include <memory>

namespace Vexalo {

class AnalyticsAdapter;
class AdvertisingAdapter;

class GameSystem {
 public:
  /// The instance, created empty on first use.
  static GameSystem& Instance();

  /// Keeps the game settings. (The adapters are created here too once the advertising and analytics
  /// services exist.)
  void Init(std::shared_ptr<const Vexalo::GameSettings> gameSettings);

  /// Null until Init has run.
  const Vexalo::GameSettings* GameSettings() const { return _gameSettings.get(); }
  /// Null until the adapters exist; callers skip what is not set.
  Vexalo::AnalyticsAdapter* AnalyticsAdapter() const { return _analyticsAdapter; }
  Vexalo::AdvertisingAdapter* AdvertisingAdapter() const { return _advertisingAdapter; }

 private:
  GameSystem() = default;
  std::shared_ptr<const Vexalo::GameSettings> _gameSettings;
  Vexalo::AnalyticsAdapter* _analyticsAdapter = nullptr;
  Vexalo::AdvertisingAdapter* _advertisingAdapter = nullptr;
};

}  // namespace Vexalo
