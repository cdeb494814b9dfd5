// GameEvents: the game-wide event hub. Every happening that more than one part of the game cares
// about travels as one of its events, raised and handled synchronously in subscription order.
//
// The hub also carries the central session rules in seven handlers of its own, subscribed when it is
// created (before anyone else can subscribe, so each runs first on its event):
//   MainMenu       OnMainMenu               open the main menu, then destroy the level
//   PlayLevel      OnPlayLevel              load the level, then ask for an interstitial
//   RestartLevel   OnRestartLevel           load the level (no interstitial)
//   LevelComplete  OnLevelComplete          count the level; a skip loads the next one at once,
//                                           a win opens the win panel with music, sound, vibration
//   LevelStart     OnLevelStart             open the game screen with the level record
//   NoMoreLevelsAvailable, NeedMoreCoins    create those single panels
// One hub is registered per game (Instance); a second one destroys its own node. Raise events with
// RaiseOnHub (below), which does nothing without a hub; a step that needs a system that is not there
// (the panel stack, sound, adverts) is skipped.
#pragma once

#include "core/LevelInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/SingleInstance.h"

#include <cstdint>

namespace Vexalo {

class GameEvents final : public Engine::Component {
 public:
  /// The registered hub, or null.
  static GameEvents* Instance() { return _instance.Get(); }

  Engine::Event<> OnMainMenu;
  Engine::Event<> OnPlayLevel;
  Engine::Event<> OnRestartLevel;
  Engine::Event<LevelInfoPtr> OnLevelStart;
  Engine::Event<LevelInfoPtr> OnLevelComplete;
  Engine::Event<LevelInfoPtr> OnShowHints;
  Engine::Event<LevelInfoPtr> OnSkipLevel;
  Engine::Event<> OnLevelWin;
  Engine::Event<> OnLoadLevel;
  Engine::Event<> OnDestroyLevel;
  Engine::Event<> OnNoMoreLevelsAvailable;
  Engine::Event<> OnNeedMoreCoins;
  Engine::Event<> OnSkipLevelButton;
  Engine::Event<> OnTipButton;
  Engine::Event<> OnTipFree;
  Engine::Event<> OnRestartLevelButton;
  Engine::Event<std::int32_t> OnLocationSelect;
  Engine::Event<std::int32_t> OnLocationBuild;
  Engine::Event<> OnShowNextLocation;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void MainMenu();
  void PlayLevel();
  void RestartLevel();
  void LevelStart(LevelInfoPtr info);
  void LevelComplete(LevelInfoPtr info);
  void NoMoreLevelsAvailable();
  void NeedMoreCoins();

  static inline Engine::SingleInstance<GameEvents> _instance;
};

/// Raises one of the hub's events on the registered hub; does nothing when none is registered (a
/// scene without a hub, or during its teardown). Usage: RaiseOnHub(&GameEvents::OnPlayLevel).
template <typename... Args>
void RaiseOnHub(Engine::Event<Args...> GameEvents::*event, Args... args) {
  if (GameEvents* hub = GameEvents::Instance()) (hub->*event).Raise(args...);
}

}  // namespace Vexalo
