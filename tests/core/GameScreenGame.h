// A game for the game-screen tests: a headless world with the hub, the simulated ad service and the
// advertising module, both analytics services writing into a fresh folder, the level manager with
// levels whose tips are translated, and the panel stack whose game screen and pop-ups are the
// shipped content (content/panels/game-screen.json) placed the way the game scene places them.
// Saves is attached to a fresh preference store; the game system is initialised over all of it.
#pragma once

#include "core/GameEvents.h"
#include "core/GameScreenComponent.h"
#include "core/GameSystem.h"
#include "core/LevelManager.h"
#include "persistence/Saves.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/services/AdMediation.h"
#include "services/Advertising.h"
#include "tests/core/GameTestScene.h"
#include "tests/support/TestWorld.h"
#include "ui/PanelId.h"
#include "ui/UI.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Vexalo::Testing {

struct GameScreenOptions {
  Engine::AdPolicy Policy = Engine::AdPolicy::Reward;
  std::int32_t Coins = 100;
  std::int32_t TipCost = 30;
  std::int32_t SkipLevelCost = 60;
  std::int32_t RestartCost = 10;
  std::int32_t BaseRewardedAmount = 50;
  /// Tips per level, one entry per level. Level L's tip i has the key "tip_L_i" and the text
  /// "Tip i of level L".
  std::vector<int> Tips = {3, 1, 2};
};

class GameScreenGame {
 public:
  explicit GameScreenGame(GameScreenOptions options = {});
  ~GameScreenGame();

  TempSaves Saved;  // declared first: outlives the world
  Engine::Testing::TestWorld World;
  Engine::Registry Types;
  std::unique_ptr<Engine::ContentLibrary> Library;
  Engine::AdMediationService* Service = nullptr;
  GameEvents* Hub = nullptr;
  Modules::Advertising::Advertising* Ads = nullptr;
  Modules::UI::UI* Stack = nullptr;
  LevelManager* Manager = nullptr;
  GameScreenComponent* Screen = nullptr;
  std::shared_ptr<GameSettings> Settings = std::make_shared<GameSettings>();

  /// Raises OnPlayLevel (the level of the stored number loads and the game screen opens) and runs
  /// a frame so that the screen has started.
  void PlayLevel();
  /// Lets the ad service deliver what is due and runs frames until the module's queue is empty.
  void Settle(int maxFrames = 200);

  std::int32_t Coins() const { return Saves::SoftCurrency().Value(); }
  /// The node at `path` below `root` (the world root when null); fails the test when there is none.
  Engine::SceneNode& Node(const std::string& path, const Engine::SceneNode* root = nullptr) const;
  /// The text of the label on the node at `path` below `root`.
  std::string Text(const std::string& path, const Engine::SceneNode* root = nullptr) const;
  /// Clicks the button on the node at `path` below `root` (its content-wired operations run);
  /// fails the test when the button refuses the click.
  void Click(const std::string& path, const Engine::SceneNode* root = nullptr) const;
  /// The pop-ups of this id under the canvas that are not closing, oldest first.
  std::vector<Engine::SceneNode*> PopUps(Modules::UI::PanelId id) const;
  /// The newest open pop-up of this id; fails the test when there is none.
  const Engine::SceneNode* LastPopUp(Modules::UI::PanelId id) const;
  /// Named-event lines ("service": "EventAnalytics") of the analytics journal, without "time".
  std::vector<nlohmann::json> NamedEvents() const;
};

}  // namespace Vexalo::Testing
