// The hammer table, the level counter and the question label.
#include "tests/core/GameTestScene.h"

#include "core/DebugPanelButton.h"
#include "core/LevelCounter.h"
#include "core/ShowDebugRestartLevelButton.h"
#include "platform/scene/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vexalo;
using namespace Vexalo::Testing;

// Rows overlap on purpose: 15 lies in both the second and the third row, and the earlier one wins
// with 5, not 9. The values 1, 10 and 11 check the ends, and 0 lies in no row and gets 0.
TEST(GameSettings, HammerLookupTakesTheFirstRowHoldingTheNumberBothEndsInclusive) {
  GameSettings settings;
  settings.SetHammersPerLevel({{1, 10, 3}, {11, 2147483647, 5}, {5, 20, 9}});
  struct Case {
    int Completed;
    int Hammers;
  };
  for (Case c : {Case{0, 0}, Case{1, 3}, Case{10, 3}, Case{11, 5}, Case{15, 5}, Case{2147483647, 5}}) {
    SCOPED_TRACE(c.Completed);
    EXPECT_EQ(settings.HammersFor(c.Completed), c.Hammers);
  }
  GameSettings fresh;
  fresh.SetHammersPerLevel({HammersPerLevel{}});
  EXPECT_EQ(fresh.HammersFor(0), 0) << "a default row covers every level and grants nothing";
  EXPECT_EQ(fresh.AdSettings().InterstitialTimer(), 30);
  EXPECT_EQ(fresh.AdSettings().LevelNumber(), 1);
}

// The label shows completed levels plus one, so a stored 2 reads "Level 3". No frame runs after
// the event, so the label has to change during Raise itself.
TEST(LevelCounter, ShowsTheNextLevelNumberAndFollowsLevelStarts) {
  GameTestScene game;
  auto& label = game.World.CreateNode("Label").AddComponent<Engine::TextLabel>();
  game.World.CreateNode("Counter").AddComponent<LevelCounter>(&label);
  game.World.Frames(1);
  EXPECT_EQ(label.Text(), "Level 1");
  Saves::LevelComplete().SetValue(2);
  game.Hub->OnPlayLevel.Raise();
  EXPECT_EQ(label.Text(), "Level 3");
}

TEST(LevelComponent, ShowsTheTranslatedQuestionOrLogsWithoutALabel) {
  GameTestScene game;
  auto& localization = game.World.AddSystem<Engine::Localization>();
  // The key is the one GameTestScene gives its first level, which is the level that loads here.
  localization.SetTable("English", {{"question_1", "Which cup hides the ball?"}});
  localization.SetCurrentLanguage("English");
  game.Hub->OnPlayLevel.Raise();
  auto* question = game.World.Find("Level/Question")->GetComponent<Engine::TextLabel>();
  EXPECT_EQ(question->Text(), "Which cup hides the ball?");

  auto& bare = game.World.CreateNode("Bare").AddComponent<LevelComponent>();
  // Capturing begins after the node is made, and ElementsAre accepts exactly one error, the one
  // from the call below.
  Engine::LogCapture log;
  bare.SetLevelQuestion("text");
  EXPECT_THAT(log.Errors(), ::testing::ElementsAre("Level question text object doesn't exist"));
}

TEST(DebugButtons, ReplayButtonShowsOnlyInADevelopmentBuildAndTheDebugPanelButtonHides) {
  for (bool development : {false, true}) {
    SCOPED_TRACE(development);
    GameTestScene game;
    game.World.SetDevelopmentBuild(development);
    Engine::SceneNode& replay = game.World.CreateNode("Replay");
    // The button starts in the opposite of the expected state, so the check fails unless the
    // component really switches it. It is checked before any frame, so the switch must happen
    // while the component is added; the debug panel is given one frame to hide.
    replay.SetActive(!development);
    game.World.CreateNode("Shower").AddComponent<ShowDebugRestartLevelButton>(&replay);
    EXPECT_EQ(replay.ActiveSelf(), development);
    Engine::SceneNode& debug = game.World.CreateNode("Debug");
    game.World.CreateNode("DebugButton").AddComponent<DebugPanelButton>(&debug);
    game.World.Frames(1);
    EXPECT_FALSE(debug.ActiveSelf());
  }
}
