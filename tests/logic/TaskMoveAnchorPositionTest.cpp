// MoveAnchorPosition: a jump, a zero-length move, a linear move in game time, a destination that
// moves meanwhile, and the graph leaving the state mid-move.
#include "logic/IsReadyComponent.h"
#include "logic/MoveAnchorPosition.h"
#include "tests/logic/TaskLevel.h"

#include <gtest/gtest.h>

namespace LogicTesting {
namespace {

using Engine::Vector2;
using nlohmann::json;

// Runs a single MoveAnchorPosition action on a small level and checks where the ball is, how the
// action's status changes and which state the graph reaches. PlayMove builds the level and plays
// its first frame, so a test starts with the move already begun. From there the tests advance
// whole frames, sixty to a second of game time, and may change the time scale, the goal, the
// switch or the duration in between. The ball goes from (0, 0) to (600, -300), which at one second
// is 10 units right and 5 down per frame.
class Move : public TaskLevel {
 protected:
  /// "Move" runs the move; "Stopped" is taken when Switch is ready, "Arrived" once the move ended.
  void PlayMove(bool animate, const json& duration) {
    // The variable is declared for each test, but it has an effect only when the duration passed
    // in is bound to it. Otherwise the duration is a plain number.
    Play({{"variables", {{"Seconds", {{"type", "float"}, {"value", 1.0}}}}},
          {"states",
           {{{"name", "Move"},
             {"actions",
              {{{"type", "MoveAnchorPosition"},
                {"RectTransform", "Ball"},
                {"MoveTo", "Goal"},
                {"Animate", animate},
                {"Duration", duration}}}},
             {"transitions",
              {{{"to", "Stopped"}, {"conditions", {{{"type", "IsReady"}, {"IsReadyObject", "Switch"}}}}},
               {{"to", "Arrived"}}}}},
            {{"name", "Stopped"}},
            {{"name", "Arrived"}}}}},
         {NodeAt("Ball", 0, 0), NodeAt("Goal", 600, -300), NodeAt("Switch", 0, 0, {{{"type", "IsReadyComponent"}}})});
  }
  Vector2 Ball() const { return Rect("Ball").AnchoredPosition(); }
  // Looks in the start state and not in the current one, so the status can still be read after the
  // graph has moved on.
  MoveAnchorPosition& Action() const { return FirstAction<MoveAnchorPosition>(); }
  std::string State() const { return Owner().GetGraph().CurrentStateName(); }
};

::testing::AssertionResult Near(Vector2 actual, Vector2 expected) {
  // The tolerance absorbs rounding from summed frame times, yet is far below one frame's step, so
  // a move that is a frame early or late fails.
  if (std::abs(actual.x - expected.x) < 0.05f && std::abs(actual.y - expected.y) < 0.05f)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

// The duration of 5 seconds is there to show that it has no effect when animation is off.
TEST_F(Move, WithoutAnimationJumpsAtOnce) {
  PlayMove(false, 5.0);
  EXPECT_EQ(Ball(), (Vector2{600, -300}));
  EXPECT_EQ(Action().Status(), Engine::ActionStatus::Succeeded);
  EXPECT_EQ(State(), "Arrived");
}

TEST_F(Move, ZeroDurationArrivesInTheFrameOfExecute) {
  PlayMove(true, 0.0);
  EXPECT_EQ(Ball(), (Vector2{600, -300}));
  EXPECT_EQ(Action().Status(), Engine::ActionStatus::Succeeded);
  EXPECT_EQ(State(), "Arrived");
  // The move must not leave a routine behind that would go on writing the position.
  EXPECT_EQ(Owner().RunningRoutineCount(), 0u);
}

TEST_F(Move, MovesLinearlyInGameTimeAndEndsOnArrival) {
  PlayMove(true, {{"var", "Seconds"}});
  EXPECT_EQ(Ball(), (Vector2{0, 0})) << "the first step is at the start";
  // 15 of 60 frames is a quarter of the way: 600 / 4 = 150 and -300 / 4 = -75.
  World.Frames(15);
  EXPECT_TRUE(Near(Ball(), {150, -75}));
  // Frames still run at scale 0 but add no game time, so the 20 frames below must not count
  // towards the duration.
  World.GetTime().SetTimeScale(0);
  World.Frames(20);
  EXPECT_TRUE(Near(Ball(), {150, -75})) << "game time stands still";
  World.GetTime().SetTimeScale(1);
  // Now 15 + 30 = 45 frames have counted, three quarters of the path.
  World.Frames(30);
  EXPECT_TRUE(Near(Ball(), {450, -225}));
  EXPECT_EQ(Action().Status(), Engine::ActionStatus::Running);
  World.Frames(15);
  // Compared exactly, because the last step puts the ball on the goal itself and not on a computed
  // point near it.
  EXPECT_EQ(Ball(), (Vector2{600, -300}));
  EXPECT_EQ(Action().Status(), Engine::ActionStatus::Succeeded);
  // The action ends during one frame and the graph takes the transition in the next, unlike a move
  // that is over within its first frame.
  World.Frames(1);
  EXPECT_EQ(State(), "Arrived");
}

TEST_F(Move, AimsAtTheStartingDestinationAndJumpsToWhereItIsAtTheEnd) {
  PlayMove(true, 1.0);
  World.Frames(30);
  // Moved at the halfway point. A path that followed the goal would bend away from (450, -225) in
  // the next check.
  Rect("Goal").SetAnchoredPosition({-200, 100});
  World.Frames(15);
  EXPECT_TRUE(Near(Ball(), {450, -225})) << "the path still aims at the starting destination";
  World.Frames(15);
  EXPECT_EQ(Ball(), (Vector2{-200, 100}));
  EXPECT_EQ(Action().Status(), Engine::ActionStatus::Succeeded);
}

TEST_F(Move, LeavingTheStateStopsTheElementWhereItIsWithoutSuccess) {
  PlayMove(true, 1.0);
  World.Frames(30);
  At("Switch").GetComponent<Vexalo::IsReadyComponent>()->SetReady(true);
  // The graph leaves before the ball takes another step: it stays at the 30-frame point (300,
  // -150), where a 31st step would give (310, -155).
  World.Frames(1);
  EXPECT_EQ(State(), "Stopped");
  const Vector2 stoppedAt = Ball();
  EXPECT_TRUE(Near(stoppedAt, {300, -150}));
  // Far longer than the 30 frames the move had left, so a routine still running would show up as a
  // changed position.
  World.Frames(90);
  EXPECT_EQ(Ball(), stoppedAt);
  EXPECT_EQ(Action().Status(), Engine::ActionStatus::Interrupted);
  EXPECT_EQ(Owner().RunningRoutineCount(), 0u);
}

TEST_F(Move, DurationRebindToZeroMidMoveArrivesInsteadOfDividingByZero) {
  PlayMove(true, {{"var", "Seconds"}});
  World.Frames(10);
  // Ten frames in, the ball is at a sixth of the path. The duration is read again while the move
  // runs, so the new value takes effect on the next frame.
  ASSERT_TRUE(Owner().SetParameter("Seconds", 0.0f));
  World.Frames(1);
  EXPECT_EQ(Ball(), (Vector2{600, -300}));
  EXPECT_EQ(Action().Status(), Engine::ActionStatus::Succeeded);
}

}  // namespace
}  // namespace LogicTesting
