/*
 * Sets up a small world for session-flow tests, with saves in a temporary folder of their own. The
 * constructor creates the hub and initialises the game system, then builds the canvas with its
 * panels, and attaches the level manager last. One closing frame lets the components start and
 * subscribe, so tests can raise hub events straight away. The counting helpers read the live node
 * tree and keep no state.
 */
#include "tests/core/GameTestScene.h"
#include "tests/support/LevelTemplate.h"

#include "platform/scene/Log.h"

#include <unistd.h>

#include <atomic>

namespace Vexalo::Testing {

using Modules::UI::PanelId;

namespace {
std::shared_ptr<const Engine::Template> PanelTemplate(PanelId id) {
  return std::make_shared<Engine::FunctionTemplate>(
      "Single" + std::to_string(static_cast<int>(id)),
      [id](Engine::SceneNode& root) { root.AddComponent<Modules::UI::Panel>().SetId(id); });
}

}  // namespace

TempSaves::TempSaves() {
  static std::atomic<int> counter{0};
  // The process id separates test programs running at the same time, and the counter separates
  // instances within one process.
  _folder = std::filesystem::temp_directory_path() /
            ("vexalo-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(_folder);
  _store = std::make_unique<Engine::PreferenceStore>(_folder / "preferences.json");
  Saves::Attach(*_store);
}

TempSaves::~TempSaves() {
  // Saves must let go of the store before it is destroyed, and the folder goes last. The
  // error_code overload keeps a failed removal from throwing out of the destructor.
  Saves::Detach();
  _store.reset();
  std::error_code ec;
  std::filesystem::remove_all(_folder, ec);
}

GameTestScene::GameTestScene(int levelCount) {
  Engine::InstallUi(World);
  Hub = &World.CreateNode("Hub").AddComponent<GameEvents>();
  {
    // These scenes have no advertising module: the game system says so, as expected here.
    Engine::LogCapture quiet;
    GameSystem::Instance().Init(Settings);
  }

  auto canvas = World.CreateDetached("Canvas");
  canvas->AddComponent<Engine::Canvas>();
  std::vector<Engine::Ref<Engine::SceneNode>> placed;
  // These five panels exist from the start under names such as "Panel" plus the id's number, which
  // Panel() rebuilds to find them. NoMoreLevels and NeedMoreCoins are given as templates instead.
  for (PanelId id : {PanelId::Loading, PanelId::MainMenu, PanelId::GameScreen, PanelId::LevelWin, PanelId::RateUs}) {
    Engine::SceneNode& node = canvas->CreateChild("Panel" + std::to_string(static_cast<int>(id)));
    node.AddComponent<Modules::UI::Panel>().SetId(id);
    node.AddComponent<LevelInfoSink>();
    node.SetActive(false);
    placed.emplace_back(&node);
  }
  canvas->AddComponent<Modules::UI::UI>().Configure(
      PanelId::MainMenu, placed, {PanelTemplate(PanelId::NoMoreLevels), PanelTemplate(PanelId::NeedMoreCoins)});
  _canvas = &World.Attach(std::move(canvas));
  Stack = Modules::UI::UI::Instance();

  for (int i = 0; i < levelCount; ++i)
    Levels.push_back(std::make_shared<Level>("L" + std::to_string(i + 1), Vexalo::Testing::QuestionLevelTemplate(),
                                             Engine::LocalizedText{"question_" + std::to_string(i + 1)}));
  auto manager = World.CreateDetached("LevelManager");
  manager->AddComponent<LevelManager>().SetAllLevels(Levels);
  Manager = World.Attach(std::move(manager)).GetComponent<LevelManager>();
  World.Frames(1);  // everyone starts and subscribes
}

Engine::SceneNode& GameTestScene::Panel(PanelId id) const {
  // `id` must be one of the five panels placed by the constructor.
  return *_canvas->Find("Panel" + std::to_string(static_cast<int>(id)));
}

int GameTestScene::ActivePanels(PanelId id) const {
  int count = 0;
  for (auto* panel : _canvas->GetComponentsInChildren<Modules::UI::Panel>())
    if (panel->Id() == id && panel->Node().ActiveInHierarchy()) ++count;
  return count;
}

int GameTestScene::LiveLevelInstances() const {
  int count = 0;
  // Looks only at direct children of the root and recognises a level instance by the node name
  // "Level".
  for (Engine::SceneNode* node : const_cast<Engine::Testing::TestWorld&>(World).Root().Children())
    if (node->Name() == "Level" && !node->IsDestroyPending()) ++count;
  return count;
}

}  // namespace Vexalo::Testing
