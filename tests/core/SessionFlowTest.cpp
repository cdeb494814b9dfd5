// The road of a level through the hub, the level manager and the panel stack.
#include "tests/core/GameTestScene.h"

#include "core/LoadingSequence.h"
#include "core/NextLevelButton.h"
#include "core/NoMoreLevelsOkButton.h"
#include "core/RestartLevel.h"
#include "core/StartUpSteps.h"
#include "platform/scene/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vexalo;
using namespace Vexalo::Testing;
using Modules::UI::PanelId;

TEST(SessionFlow, PlayLoadsTheStoredLevelAndOpensTheGameScreenWithItsRecord) {
  GameTestScene game;
  // The stored value is the number of levels completed and also the index of the one to play: 1
  // selects `Levels[1]`, which is shown to the player as level number 2.
  Saves::LevelComplete().SetValue(1);
  game.Hub->OnPlayLevel.Raise();
  EXPECT_EQ(game.Stack->CurrentPanelId(), PanelId::GameScreen);
  const LevelInfoPtr info = game.Manager->CurrentLevelInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Level, game.Levels[1]);
  EXPECT_EQ(info->LevelNumber, 2);
  EXPECT_FALSE(info->SkipLevel);
  EXPECT_EQ(info->Hint, 0);
  // Equal times mark a level that has not been finished yet.
  EXPECT_EQ(info->StartTime, info->FinishTime);
  auto* sink = game.Panel(PanelId::GameScreen).GetComponent<LevelInfoSink>();
  // ElementsAre with one element also checks that the panel was handed the record once, and that
  // it is the very object the manager holds.
  EXPECT_THAT(sink->Received, ::testing::ElementsAre(info));
  EXPECT_EQ(game.LiveLevelInstances(), 1);
}

TEST(SessionFlow, AWonLevelIsCountedOnceBeforeTheWinPanelOpens) {
  GameTestScene game;
  game.Hub->OnPlayLevel.Raise();
  // -1 cannot come from counting a win, so the check below fails if the win panel does not open at
  // all.
  int levelWhenWinPanelOpened = -1;
  Engine::Connections kept;
  // The count is read inside the panel event, because reading it after the raise could not tell
  // whether it was saved before or after the panel opened. `kept` is declared after the local it
  // writes to and is destroyed before it.
  kept.push_back(game.Stack->OnPanelChanged.Add([&](int id) {
    if (id == static_cast<int>(PanelId::LevelWin)) levelWhenWinPanelOpened = Saves::LevelComplete().Value();
  }));
  game.Hub->OnLevelWin.Raise();
  EXPECT_EQ(Saves::LevelComplete().Value(), 1);
  EXPECT_EQ(levelWhenWinPanelOpened, 1);
  EXPECT_EQ(game.Stack->CurrentPanelId(), PanelId::LevelWin);
  EXPECT_EQ(game.LiveLevelInstances(), 1) << "the won level stays on screen under the win panel";
}

TEST(SessionFlow, ASkippedLevelIsCountedAndTheNextLoadsAtOnceWithoutTheWinPanel) {
  GameTestScene game;
  game.Hub->OnPlayLevel.Raise();
  // The flag is set on the live record held by the manager, which is where the win handling finds
  // it.
  game.Manager->CurrentLevelInfo()->SkipLevel = true;
  std::vector<int> opened;
  Engine::Connections kept;
  // Listening starts after the first level is up, so the list holds just the panels opened by the
  // win: one game screen and no win panel.
  kept.push_back(game.Stack->OnPanelChanged.Add([&](int id) { opened.push_back(id); }));
  game.Hub->OnLevelWin.Raise();
  EXPECT_EQ(Saves::LevelComplete().Value(), 1);
  EXPECT_THAT(opened, ::testing::ElementsAre(static_cast<int>(PanelId::GameScreen)));
  // The count went from 0 to 1, so the level loaded next is index 1, number 2.
  EXPECT_EQ(game.Manager->CurrentLevelInfo()->LevelNumber, 2);
  EXPECT_EQ(game.LiveLevelInstances(), 1);
}

TEST(SessionFlow, RestartReloadsTheSameIndex) {
  GameTestScene game;
  game.Hub->OnPlayLevel.Raise();
  const LevelInfoPtr first = game.Manager->CurrentLevelInfo();
  game.Hub->OnRestartLevel.Raise();
  // A restart makes a new record for the same level: the pointers differ while the level number
  // stays 1.
  EXPECT_NE(game.Manager->CurrentLevelInfo(), first);
  EXPECT_EQ(game.Manager->CurrentLevelInfo()->LevelNumber, 1);
  EXPECT_EQ(game.LiveLevelInstances(), 1) << "the first instance is destroyed before the second is made";
  game.World.Frames(1);
  // Inactive nodes are searched too, so an old instance that was hidden but left in the tree would
  // make this count 2.
  EXPECT_EQ(game.World.Root().GetComponentsInChildren<LevelComponent>(Engine::Search::IncludeInactive).size(), 1u);
}

TEST(SessionFlow, MainMenuOpensBeforeTheLevelIsDestroyed) {
  GameTestScene game;
  game.Hub->OnPlayLevel.Raise();
  // Loading is neither the panel before the event nor the one expected, so a listener that is not
  // called cannot pass for a correct order.
  PanelId panelWhenDestroyed = PanelId::Loading;
  Engine::Connections kept;
  kept.push_back(game.Hub->OnDestroyLevel.Add([&] { panelWhenDestroyed = game.Stack->CurrentPanelId(); }));
  game.Hub->OnMainMenu.Raise();
  EXPECT_EQ(panelWhenDestroyed, PanelId::MainMenu);
  EXPECT_EQ(game.LiveLevelInstances(), 0);
  EXPECT_EQ(game.Manager->CurrentLevel(), nullptr);
}

TEST(SessionFlow, AnExhaustedOrNegativeNumberShowsTheNoMoreLevelsPanel) {
  // The default scene's levels end before index 3, so 3 stands for a player who has finished them
  // all. -1 checks the lower bound of the same index test.
  for (int stored : {3, -1}) {
    SCOPED_TRACE(stored);
    GameTestScene game;
    Saves::LevelComplete().SetValue(stored);
    int starts = 0;
    Engine::Connections kept;
    kept.push_back(game.Hub->OnLevelStart.Add([&](LevelInfoPtr) { ++starts; }));
    game.Hub->OnPlayLevel.Raise();
    EXPECT_EQ(starts, 0);
    // The panel is counted among the active ones because it is shown beside the stack, and the
    // current panel id would not reveal it.
    EXPECT_EQ(game.ActivePanels(PanelId::NoMoreLevels), 1);
    EXPECT_EQ(game.Stack->CurrentPanelId(), PanelId::MainMenu) << "a single panel does not touch the stack";
  }
}

TEST(SessionFlow, NoMoreLevelsOkReturnsToTheMainMenuAndRemovesThePanel) {
  GameTestScene game;
  Saves::LevelComplete().SetValue(3);
  game.Hub->OnPlayLevel.Raise();
  ASSERT_EQ(game.ActivePanels(PanelId::NoMoreLevels), 1);
  Engine::SceneNode* panel = game.World.Find("Canvas/Single6");
  ASSERT_NE(panel, nullptr);
  // The button is built under the panel it is told to remove, and its click handler is called
  // directly, so no pointer event is involved.
  auto& ok = panel->CreateChild("Ok").AddComponent<NoMoreLevelsOkButton>(panel);
  ok.OnClick();
  // A frame is run before counting, so a removal that is carried out at the end of the frame has
  // taken place.
  game.World.Frames(1);
  EXPECT_EQ(game.ActivePanels(PanelId::NoMoreLevels), 0);
  EXPECT_EQ(game.Stack->CurrentPanelId(), PanelId::MainMenu);
}

TEST(SessionFlow, ALevelWithoutATemplateLogsAndRaisesNothing) {
  GameTestScene game;
  // The null second argument is the missing template. The list is replaced before play is raised,
  // so index 0 is the broken level.
  game.Manager->SetLevels({std::make_shared<Level>("forest_01", nullptr, Engine::LocalizedText{"q"})});
  Engine::LogCapture log;
  int starts = 0;
  Engine::Connections kept;
  kept.push_back(game.Hub->OnLevelStart.Add([&](LevelInfoPtr) { ++starts; }));
  game.Hub->OnPlayLevel.Raise();
  EXPECT_THAT(log.Errors(), ::testing::ElementsAre("forest_01 missing level prefab"));
  EXPECT_EQ(starts, 0);
  // A failed start leaves the saved count as it was, so the same level is tried again next time.
  EXPECT_EQ(Saves::LevelComplete().Value(), 0);
  EXPECT_EQ(game.Stack->CurrentPanelId(), PanelId::MainMenu);
}

TEST(SessionFlow, NextLevelOpensRateUsOnTheConfiguredNumberOnly) {
  for (int completed : {4, 5}) {
    SCOPED_TRACE(completed);
    // Six levels are needed so that indexes 4 and 5 both exist. With fewer, the button would run
    // into the no-more-levels case instead.
    GameTestScene game(6);
    game.Settings->SetShowRateUsLevel(5);
    Saves::LevelComplete().SetValue(completed);
    auto& button = game.World.CreateNode("Next").AddComponent<NextLevelButton>(true);
    button.OnClick();
    // The configured number is compared for equality: with the setting at 5, a count of 4 goes
    // straight to the game and a count of 5 asks for a rating.
    EXPECT_EQ(game.Stack->CurrentPanelId(), completed == 5 ? PanelId::RateUs : PanelId::GameScreen);
    if (completed == 5) {
      // The rating panel lies on top of the game screen, so leaving it brings the player back to
      // the game.
      EXPECT_EQ(game.Stack->GetPreviousPanelId(), PanelId::GameScreen);
    }
  }
}

TEST(SessionFlow, DebugReplayTakesOneOffAndReloadsTheLevelJustCompleted) {
  GameTestScene game;
  Saves::LevelComplete().SetValue(1);
  game.World.CreateNode("Replay").AddComponent<Vexalo::RestartLevel>().OnClick();
  // The button lowers the count first and loads afterwards: 1 becomes 0, and index 0 is level
  // number 1.
  EXPECT_EQ(Saves::LevelComplete().Value(), 0);
  EXPECT_EQ(game.Manager->CurrentLevelInfo()->LevelNumber, 1);
}

TEST(SessionFlow, ASecondHubRemovesItsOwnNode) {
  GameTestScene game;
  game.World.CreateNode("SecondHub").AddComponent<GameEvents>();
  // The duplicate's node is looked for after a frame has run. The first hub must remain the shared
  // instance, or the events of the running game would go elsewhere.
  game.World.Frames(1);
  EXPECT_EQ(game.World.Find("SecondHub"), nullptr);
  EXPECT_EQ(GameEvents::Instance(), game.Hub);
}

TEST(SessionFlow, TheFirstLaunchLeavesTheLoadingPanelForTheFirstLevelOrWhenItFailsForTheMainMenu) {
  struct Case {
    const char* Name;
    bool Broken;
    PanelId Expected;
    std::vector<std::string> Errors;
  };
  const std::vector<Case> cases = {
      {"a level that loads", false, PanelId::GameScreen, {}},
      {"a level without a template",
       true,
       PanelId::MainMenu,
       {"forest_01 missing level prefab",
        "StartGameFromLoading: the first level did not start; opening the main menu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    GameTestScene game;
    // The level list is broken before the sequence is attached, since the step starts the level as
    // soon as it runs.
    if (c.Broken) game.Manager->SetLevels({std::make_shared<Level>("forest_01", nullptr, Engine::LocalizedText{"q"})});
    // Loading is opened by hand so that both cases have to leave it, whether the level starts or
    // not.
    game.Stack->Open(PanelId::Loading);
    Engine::LogCapture log;
    auto startUp = game.World.CreateDetached("StartUp");
    std::vector<std::unique_ptr<ISequence>> steps;
    steps.push_back(std::make_unique<StartGameFromLoading>());
    startUp->AddComponent<LoadingSequence>().Configure(std::move(steps));
    game.World.Attach(std::move(startUp));
    game.World.Frames(3);
    EXPECT_EQ(game.Stack->CurrentPanelId(), c.Expected);
    // The whole error list is compared in order. The empty list of the first case makes an
    // unexpected error fail the test, and the second case expects the cause before the fallback
    // message.
    EXPECT_EQ(log.Errors(), c.Errors);
  }
}
