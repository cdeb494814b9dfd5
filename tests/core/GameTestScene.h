// A small game scene for the session-flow tests: the hub, the panel stack with the panels the flow
// opens, the level manager with three levels that each carry a question label, and a preference
// store in a fresh temporary folder that Saves is attached to.
#pragma once

#include "core/GameEvents.h"
#include "core/GameSystem.h"
#include "core/LevelComponent.h"
#include "core/LevelManager.h"
#include "persistence/Saves.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"
#include "ui/Panel.h"
#include "ui/UI.h"

#include <filesystem>
#include <memory>

namespace Vexalo::Testing {

/// Remembers the data a panel was opened with.
class LevelInfoSink : public Engine::Component, public Modules::UI::IDataConsumer {
 public:
  void SetData(const Modules::UI::IDataProvider& data) override { Received.push_back(data.GetData<LevelInfoPtr>()); }
  std::vector<LevelInfoPtr> Received;
};

/// A fresh temporary folder with a preference store in it that Saves is attached to, for as long as
/// it lives.
class TempSaves {
 public:
  TempSaves();
  ~TempSaves();
  TempSaves(const TempSaves&) = delete;
  TempSaves& operator=(const TempSaves&) = delete;
  Engine::PreferenceStore& Store() { return *_store; }
  const std::filesystem::path& Folder() const { return _folder; }

 private:
  std::filesystem::path _folder;
  std::unique_ptr<Engine::PreferenceStore> _store;
};

class GameTestScene {
 public:
  explicit GameTestScene(int levelCount = 3);

  TempSaves Saved;  // declared before the world: outlives its teardown
  Engine::Testing::TestWorld World;
  GameEvents* Hub = nullptr;
  Modules::UI::UI* Stack = nullptr;
  LevelManager* Manager = nullptr;
  std::shared_ptr<GameSettings> Settings = std::make_shared<GameSettings>();
  std::vector<std::shared_ptr<const Level>> Levels;

  Engine::SceneNode& Panel(Modules::UI::PanelId id) const;
  /// How many panels with this id are active under the canvas, single panels included.
  int ActivePanels(Modules::UI::PanelId id) const;
  /// Top-level level instances in the scene that are not being destroyed.
  int LiveLevelInstances() const;

 private:
  Engine::SceneNode* _canvas = nullptr;
};

}  // namespace Vexalo::Testing
