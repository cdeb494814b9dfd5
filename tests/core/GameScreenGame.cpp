/*
 * Builds a headless game around the shipped game-screen panels and drives it for tests. The
 * constructor fills one world in a fixed order: UI and content types, translated levels, ad and
 * analytics services, hub, scene and level manager, and then it initialises the game system over
 * them. Tests raise hub events or click buttons, and Settle moves ad callbacks and frames forward
 * until the results can be read. The lookups record a missing node or pop-up as a test failure and
 * return the world root, so the test can run on to its end.
 */
#include "tests/core/GameScreenGame.h"
#include "tests/support/LevelTemplate.h"

#include "app/GameTypes.h"
#include "core/LevelComponent.h"
#include "platform/scene/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Ui.h"
#include "ui/Panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace Vexalo::Testing {

using Modules::UI::PanelId;

namespace {

// The repository's content folder, found from this file's place in the tree.
std::filesystem::path ContentFolder() {
  // Three steps up lead from tests/core/GameScreenGame.cpp to tests/core, to tests and to the
  // repository root. Moving this file to another depth breaks the path.
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}

// The game screen and its pop-ups placed as the game scene places them.
constexpr const char* ScenePath = "tests/game-screen-scene.json";
// The node names are part of the contract: the constructor looks up "Canvas/GameScreen", and
// PopUps searches the direct children of "Canvas". Both placed panels start inactive.
constexpr const char* SceneJson = R"({
  "root": { "name": "Canvas",
    "components": [
      { "type": "Canvas" },
      { "type": "UI", "_initPanelId": "MainMenu", "_canvasPanels": ["MainMenu", "GameScreen"],
        "_prefabPanels": ["panels/game-screen.json#Tips", "panels/game-screen.json#SkipLevel",
                          "panels/game-screen.json#NeedMoreCoins", "panels/game-screen.json#OutOfCoins"] } ],
    "children": [
      { "name": "MainMenu", "active": false, "components": [{ "type": "Panel", "_panelId": "MainMenu" }] },
      { "name": "GameScreen", "active": false, "template": "panels/game-screen.json#GameScreen" } ] }
})";

}  // namespace

GameScreenGame::GameScreenGame(GameScreenOptions options) {
  Engine::InstallUi(World);
  RegisterGameTypes(Types);
  Library = std::make_unique<Engine::ContentLibrary>(ContentFolder(), Types);
  // Has to precede LoadScene below: the scene exists only as this in-memory text under ScenePath,
  // while the panels it refers to come from the content folder.
  Library->SetFileText(ScenePath, SceneJson);

  std::map<std::string, std::string> strings{{"question", "Which one?"},
                                             {"out_of_coins_reason", "costs {0}, have {1}"},
                                             {"need_more_coins_balance", "have {0}"}};
  std::vector<std::shared_ptr<const Level>> levels;
  for (std::size_t level = 0; level < options.Tips.size(); ++level) {
    std::vector<Engine::LocalizedText> tips;
    for (int i = 1; i <= options.Tips[level]; ++i) {
      // Keys count from 1 while the loop counts levels from 0. With the default Tips {3, 1, 2},
      // level index 0 yields tip_1_1 to tip_1_3, and index 1 yields only tip_1_2's sibling-free
      // tip_2_1.
      const std::string key = "tip_" + std::to_string(level + 1) + "_" + std::to_string(i);
      strings[key] = "Tip " + std::to_string(i) + " of level " + std::to_string(level + 1);
      tips.push_back({key});
    }
    levels.push_back(std::make_shared<Level>("L" + std::to_string(level + 1), Vexalo::Testing::QuestionLevelTemplate(),
                                             Engine::LocalizedText{"question"}, std::move(tips)));
  }
  auto& localization = World.AddSystem<Engine::Localization>();
  // Installed after the loop because the loop adds the tip texts to `strings`.
  localization.SetTable("English", strings);
  localization.SetCurrentLanguage("English");

  Service = &World.AddSystem<Engine::AdMediationService>(options.Policy, Engine::AdTiming::Immediate(),
                                                         Engine::AdMediationService::Presentation::Automatic);
  // Both analytics services write to this one journal, which is why NamedEvents filters its lines
  // by service.
  auto journal = std::make_shared<Engine::AnalyticsJournal>(Saved.Folder());
  auto& gameAnalytics = World.AddSystem<Engine::GameAnalyticsService>(journal, std::nullopt);
  World.AddSystem<Engine::EventAnalyticsService>(journal);

  Hub = &World.CreateNode("Hub").AddComponent<GameEvents>();
  // Configured while detached, so the key and the switched-off automatic start are in place before
  // the module joins the world.
  auto ads = World.CreateDetached("Advertising");
  auto& module = ads->AddComponent<Modules::Advertising::Advertising>();
  module.SetAppKeys("test-app-key");
  module.SetAutoInitialize(false);
  Ads = World.Attach(std::move(ads)).GetComponent<Modules::Advertising::Advertising>();

  auto scene = Library->LoadScene(ScenePath, World);
  // Content errors fail the test but do not stop the setup; whatever was loaded is still attached.
  for (const auto& error : scene.Errors) ADD_FAILURE() << error.ToString();
  if (scene.Value) World.Attach(std::move(scene.Value));
  Stack = Modules::UI::UI::Instance();
  // Screen stays null when the scene has no such node.
  if (Engine::SceneNode* screen = World.Find("Canvas/GameScreen")) Screen = screen->GetComponent<GameScreenComponent>();

  auto manager = World.CreateDetached("LevelManager");
  manager->AddComponent<LevelManager>().SetAllLevels(std::move(levels));
  Manager = World.Attach(std::move(manager)).GetComponent<LevelManager>();

  // Prices, ad settings and coins are set before GameSystem::Init receives the settings, and one
  // frame runs first so that the attached components have had an update.
  Settings->SetTipCost(options.TipCost);
  Settings->SetSkipLevelCost(options.SkipLevelCost);
  Settings->SetRestartCost(options.RestartCost);
  Settings->SetBaseRewardedAmount(options.BaseRewardedAmount);
  Settings->SetAdSettings(std::make_shared<AdSettings>());
  Saves::SoftCurrency().SetValue(options.Coins);
  World.Frames(1);
  GameSystem::Instance().Init(Settings);
  gameAnalytics.Initialize();
  Settle();
}

GameScreenGame::~GameScreenGame() = default;

void GameScreenGame::PlayLevel() {
  Hub->OnPlayLevel.Raise();
  Settle();
}

// Drains on both sides of a frame, so that callbacks caused by the frame are also delivered before
// the queue is checked. At least one frame runs even if the queue is already empty, and PlayLevel
// relies on that. Using up maxFrames is a test failure, not an endless loop.
void GameScreenGame::Settle(int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    Service->Drain();
    World.Frames(1);
    Service->Drain();
    if (Ads->QueuedCallbacks() == 0) return;
  }
  ADD_FAILURE() << "the advertising queue did not empty";
}

Engine::SceneNode& GameScreenGame::Node(const std::string& path, const Engine::SceneNode* root) const {
  Engine::SceneNode* node = root ? root->Find(path) : World.Find(path);
  if (node == nullptr) {
    ADD_FAILURE() << "no node " << path;
    // The return type is a reference, so a failed lookup needs some node to give back. The cast is
    // there because this method is const and Root() is called on a non-const world.
    return const_cast<Engine::Testing::TestWorld&>(World).Root();
  }
  return *node;
}

std::string GameScreenGame::Text(const std::string& path, const Engine::SceneNode* root) const {
  auto* label = Node(path, root).GetComponent<Engine::TextLabel>();
  if (label == nullptr) {
    ADD_FAILURE() << "no text label on " << path;
    return {};
  }
  return label->Text();
}

void GameScreenGame::Click(const std::string& path, const Engine::SceneNode* root) const {
  auto* button = Node(path, root).GetComponent<Engine::Button>();
  if (button == nullptr) {
    ADD_FAILURE() << "no button on " << path;
    return;
  }
  // A refused click is recorded as a failure, but the test goes on.
  EXPECT_TRUE(button->Click()) << "the button on " << path << " refused the click";
}

std::vector<Engine::SceneNode*> GameScreenGame::PopUps(PanelId id) const {
  std::vector<Engine::SceneNode*> found;
  Engine::SceneNode* canvas = World.Find("Canvas");
  if (canvas == nullptr) return found;
  for (Engine::SceneNode* child : canvas->Children()) {
    auto* panel = child->GetComponent<Modules::UI::Panel>();
    // A pop-up that is being closed can still be a child of the canvas, hence the destroy check.
    // GameScreen and MainMenu are placed in the scene and are not pop-ups, so asking for either id
    // gives an empty list.
    if (panel && panel->Id() == id && child->ActiveInHierarchy() && !child->IsDestroyPending() &&
        id != PanelId::GameScreen && id != PanelId::MainMenu)
      found.push_back(child);
  }
  return found;
}

const Engine::SceneNode* GameScreenGame::LastPopUp(PanelId id) const {
  auto found = PopUps(id);
  if (found.empty()) {
    ADD_FAILURE() << "no open pop-up " << static_cast<int>(id);
    return &const_cast<Engine::Testing::TestWorld&>(World).Root();
  }
  // PopUps keeps the order of the canvas's children, so the last entry is the newest.
  return found.back();
}

std::vector<nlohmann::json> GameScreenGame::NamedEvents() const {
  std::vector<nlohmann::json> lines;
  std::ifstream in(Saved.Folder() / Engine::AnalyticsJournal::FileName);
  std::string text;
  while (std::getline(in, text)) {
    // With exceptions off, a line that does not parse comes back as discarded and is skipped. A
    // journal file that does not exist gives an empty result.
    auto line = nlohmann::json::parse(text, nullptr, false);
    if (line.is_discarded() || line.value("service", "") != "EventAnalytics") continue;
    // The time differs from run to run; without it, tests can compare whole lines.
    line.erase("time");
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace Vexalo::Testing
