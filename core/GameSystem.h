// GameSystem: the one game-wide object through which game code reaches the game settings and the
// two service adapters. It is created empty on first use and filled at start-up by Init; it lives for
// the whole process and owns the adapters.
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

  /// In this order: keeps the game settings; creates the analytics adapter and then the advertising
  /// adapter with the registered advertising module; initialises advertising with the settings'
  /// AdSettings. The module must be registered first (without one, logged: both adapters exist but
  /// no advert is shown). Start-up calls it once; a later call (tests, a restarted game) replaces
  /// the adapters.
  void Init(std::shared_ptr<const Vexalo::GameSettings> gameSettings);

  /// Null until Init has run.
  const Vexalo::GameSettings* GameSettings() const { return _gameSettings.get(); }
  /// Null until Init has run; callers skip what is not set.
  Vexalo::AnalyticsAdapter* AnalyticsAdapter() const { return _analyticsAdapter.get(); }
  Vexalo::AdvertisingAdapter* AdvertisingAdapter() const { return _advertisingAdapter.get(); }

 private:
  GameSystem();
  ~GameSystem();
  std::shared_ptr<const Vexalo::GameSettings> _gameSettings;
  std::unique_ptr<Vexalo::AnalyticsAdapter> _analyticsAdapter;
  std::unique_ptr<Vexalo::AdvertisingAdapter> _advertisingAdapter;
};

}  // namespace Vexalo
