// The panel stack: open, back, unwinding, single panels, data passing, and the one registered stack.
#include "tests/support/TestWorld.h"

#include "platform/scene/Log.h"
#include "platform/ui/Ui.h"
#include "ui/DataProvider.h"
#include "ui/Panel.h"
#include "ui/UI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using namespace Modules::UI;

namespace {

// Remembers the data it was given.
class DataSink : public Component, public IDataConsumer {
 public:
  // Values are picked by type, so one provider can carry a number and a text. Received grows with
  // each delivery and so also counts them, while Text keeps just the latest.
  void SetData(const IDataProvider& data) override {
    Received.push_back(data.GetData<int>());
    Text = data.GetData<std::string>();
  }
  std::vector<int> Received;
  std::string Text;
};

// Tears its panel down when hidden.
class SelfDestroying : public Component, public IDestroyable {
 public:
  // Only counts. The panel's node is not removed here, so when a test sees it disappear, the stack
  // has done that.
  void Destroy() override { ++Calls; }
  int Calls = 0;
};

// The node's name comes from the id's number, so Tips (7) is found as "Panel7" and Map (11) as
// "Panel11". The lambda copies id and destroyable because it runs after this function has
// returned.
std::shared_ptr<const Template> PanelTemplate(PanelId id, bool destroyable = false) {
  return std::make_shared<FunctionTemplate>("Panel" + std::to_string(static_cast<int>(id)), [=](SceneNode& root) {
    root.AddComponent<Panel>().SetId(id);
    root.AddComponent<DataSink>();
    if (destroyable) root.AddComponent<SelfDestroying>();
  });
}

// A canvas with MainMenu and GameScreen placed under it and Tips/NoMoreLevels/Map as templates.
struct Game {
  // The world owns the nodes and the stack; the pointers below are plain views into it, valid
  // while their nodes exist.
  TestWorld World;
  SceneNode* Canvas = nullptr;
  SceneNode* MainMenu = nullptr;
  SceneNode* GameScreen = nullptr;
  UI* Stack = nullptr;

  // Builds the canvas detached, so that the stack already knows its panels when Attach brings it
  // into the world. Attaching is enough to open the initial panel: the first test finds MainMenu
  // open without running a frame.
  Game() {
    InstallUi(World);
    auto canvas = World.CreateDetached("Canvas");
    MainMenu = &canvas->CreateChild("MainMenu");
    MainMenu->AddComponent<Panel>().SetId(PanelId::MainMenu);
    GameScreen = &canvas->CreateChild("GameScreen");
    GameScreen->AddComponent<Panel>().SetId(PanelId::GameScreen);
    GameScreen->AddComponent<DataSink>();
    // Hidden by hand, so that only the initial panel is showing at the start.
    GameScreen->SetActive(false);
    auto& stack = canvas->AddComponent<UI>();
    // MainMenu and GameScreen are existing nodes, while Tips and Map are made from templates when
    // needed. Only Map is destroyable. Other ids, such as RateUs and Settings, have no panel here,
    // and tests below rely on that.
    stack.Configure(PanelId::MainMenu, {MainMenu, GameScreen},
                    {PanelTemplate(PanelId::Tips), PanelTemplate(PanelId::Map, true)});
    Canvas = &World.Attach(std::move(canvas));
    Stack = UI::Instance();
  }
};

}  // namespace

TEST(PanelStack, OpensTheInitialPanelOnCreation) {
  Game game;
  ASSERT_NE(game.Stack, nullptr);
  EXPECT_EQ(game.Stack->CurrentPanelId(), PanelId::MainMenu);
  EXPECT_EQ(game.Stack->StackDepth(), 1u);
  EXPECT_TRUE(game.MainMenu->ActiveSelf());
}

TEST(PanelStack, OpeningHidesTheTopAndOpeningAPanelBelowUnwindsToIt) {
  Game game;
  std::vector<int> changes;
  // Declared after changes and so destroyed before it, which lets the connection go before the
  // list that its handler writes to.
  Engine::Connections kept;
  kept.push_back(game.Stack->OnPanelChanged.Add([&](int id) { changes.push_back(id); }));
  game.Stack->Open(PanelId::GameScreen);
  EXPECT_FALSE(game.MainMenu->ActiveSelf());
  EXPECT_TRUE(game.GameScreen->ActiveSelf());
  EXPECT_EQ(game.Stack->GetPreviousPanelId(), PanelId::MainMenu);
  game.Stack->Open(PanelId::MainMenu);
  // Going back to MainMenu takes GameScreen off the stack; pushing a second MainMenu would have
  // made the depth 3.
  EXPECT_EQ(game.Stack->StackDepth(), 1u);
  EXPECT_FALSE(game.GameScreen->ActiveSelf());
  EXPECT_TRUE(game.MainMenu->ActiveSelf());
  // The ids of GameScreen (4) and MainMenu (1). The initial opening is not in the list, as it came
  // before the handler was added.
  EXPECT_THAT(changes, ::testing::ElementsAre(4, 1));
}

TEST(PanelStack, ReopeningTheTopPanelKeepsItShownAndPassesTheNewData) {
  Game game;
  const DataProvider first = DataProvider::Of(7);
  game.Stack->Open(PanelId::GameScreen, &first);
  const DataProvider second = DataProvider::Of(std::string("second"), 9);
  game.Stack->Open(PanelId::GameScreen, &second);
  EXPECT_TRUE(game.GameScreen->ActiveSelf());
  // MainMenu and GameScreen: reopening the top panel delivers data but adds no entry.
  EXPECT_EQ(game.Stack->StackDepth(), 2u);
  auto* sink = game.GameScreen->GetComponent<DataSink>();
  EXPECT_THAT(sink->Received, ::testing::ElementsAre(7, 9));
  EXPECT_EQ(sink->Text, "second");
}

TEST(PanelStack, BackReturnsToTheNearestDifferentPanelAndDoesNothingAlone) {
  Game game;
  // With one panel on the stack there is nothing to go back to, so MainMenu stays.
  game.Stack->Back();
  EXPECT_EQ(game.Stack->CurrentPanelId(), PanelId::MainMenu);
  game.Stack->Open(PanelId::GameScreen);
  game.Stack->Back();
  EXPECT_EQ(game.Stack->CurrentPanelId(), PanelId::MainMenu);
  EXPECT_FALSE(game.GameScreen->ActiveSelf());
}

TEST(PanelStack, TemplatePanelsAreMadeOnFirstOpenAndReused) {
  Game game;
  game.Stack->Open(PanelId::Tips);
  SceneNode* tips = game.Canvas->Find("Panel7");
  ASSERT_NE(tips, nullptr);
  game.Stack->Open(PanelId::MainMenu);
  game.Stack->Open(PanelId::Tips);
  // The same address means that the hidden panel was shown again. The count below confirms it: two
  // placed panels and one Tips.
  EXPECT_EQ(game.Canvas->Find("Panel7"), tips);
  EXPECT_EQ(game.Canvas->ChildCount(), 3u);
}

TEST(PanelStack, HidingADestroyablePanelTearsItDown) {
  Game game;
  game.Stack->Open(PanelId::Map);
  // A Ref turns false once its node is destroyed, which a raw pointer could not show.
  Ref<SceneNode> map(game.Canvas->Find("Panel11"));
  ASSERT_TRUE(map);
  Ref<SelfDestroying> part(map->GetComponent<SelfDestroying>());
  game.Stack->Open(PanelId::MainMenu);
  // Destroy is called during the hiding itself, while the part still exists. The node goes in the
  // next frame, after which part must not be used.
  EXPECT_EQ(part->Calls, 1);
  game.World.Frames(1);
  EXPECT_FALSE(map);
  game.Stack->Open(PanelId::Map);
  EXPECT_NE(game.Canvas->Find("Panel11"), nullptr) << "a torn-down panel is made again";
}

TEST(PanelStack, OpeningAnUnknownIdHidesTheCurrentPanelAndShowsNothing) {
  Game game;
  std::vector<int> changes;
  Engine::Connections kept;
  kept.push_back(game.Stack->OnPanelChanged.Add([&](int id) { changes.push_back(id); }));
  game.Stack->Open(PanelId::RateUs);
  EXPECT_FALSE(game.MainMenu->ActiveSelf());
  EXPECT_EQ(game.Stack->StackDepth(), 1u);
  // The change is announced with the requested id, 10, although no panel could be shown for it.
  EXPECT_THAT(changes, ::testing::ElementsAre(10));
}

TEST(PanelStack, SinglePanelsGoOnTopWithoutTouchingTheStack) {
  Game game;
  game.Stack->Open(PanelId::GameScreen);
  std::vector<int> changes;
  Engine::Connections kept;
  kept.push_back(game.Stack->OnPanelChanged.Add([&](int id) { changes.push_back(id); }));
  const DataProvider data = DataProvider::Of(3);
  game.Stack->CreateSinglePanel(PanelId::Tips, &data);
  // A second call makes a second panel instead of reusing the first. With null data, SetData is
  // not called, so that panel's sink stays empty.
  game.Stack->CreateSinglePanel(PanelId::Tips, nullptr);
  game.Stack->CreateSinglePanel(PanelId::Settings, nullptr);  // no template: nothing
  EXPECT_EQ(game.Stack->CurrentPanelId(), PanelId::GameScreen);
  EXPECT_TRUE(game.GameScreen->ActiveSelf());
  EXPECT_TRUE(changes.empty());
  auto sinks = game.Canvas->GetComponentsInChildren<DataSink>();
  // MainMenu has no sink, so it is not counted. The game screen comes first, then the Tips panels
  // in the order they were made.
  ASSERT_EQ(sinks.size(), 3u);  // the game screen's and the two tips panels'
  EXPECT_THAT(sinks[1]->Received, ::testing::ElementsAre(3));
  EXPECT_TRUE(sinks[2]->Received.empty());
}

TEST(PanelStack, ASecondStackRemovesItsOwnNode) {
  Game game;
  SceneNode& other = game.World.CreateNode("OtherCanvas");
  other.AddComponent<UI>();
  // The surplus stack's node is removed by the time this frame ends; the registered stack stays
  // the first one.
  game.World.Frames(1);
  EXPECT_EQ(game.World.Find("OtherCanvas"), nullptr);
  EXPECT_EQ(UI::Instance(), game.Stack);
}
