// Apples: the fall, the collecting tap and its count, the flights to the counter row (concurrent, from
// where the apple is at the tap, with a zero duration), and the apple found under a scratch layer.
#include "input/TargetSearchPoint.h"
#include "levels/AppleFallTarget.h"
#include "levels/AppleFoundHandler.h"
#include "levels/ApplesCounter.h"
#include "levels/CollectAppleButton.h"
#include "levels/DropAppleTask.h"
#include "platform/scene/Log.h"
#include "platform/ui/Button.h"
#include "tests/levels/LevelsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LevelsTesting {
namespace {

using nlohmann::json;
using Vexalo::AppleFallTarget;
using Vexalo::ApplesCounter;
using Vexalo::CollectAppleButton;

const Vector2 RowStart{-300, -800};

// Apples hanging at (x, 400) that land at (x, 0), each with its tap area as a child; a counter row
// of `places` pictures at RowStart + (100 i, 0).
class Orchard {
 public:
  // With fewer places than apples the row runs out of pictures; a duration of 0 tests the instant
  // case; variable = false leaves the graph without the Apples count.
  explicit Orchard(int apples, int places = 3, float fallDuration = 1.0f, float flightDuration = 1.0f,
                   bool variable = true) {
    if (variable) level.Declare("Apples", "int");
    // The row sits at the origin with no size, so positions of its pictures can be compared
    // directly with those of the apples.
    Engine::SceneNode& row = level.Node("Row", {0, 0}, {0, 0});
    json pictures = json::array();
    for (int i = 0; i < places; ++i) {
      const std::string name = "Place" + std::to_string(i);
      Engine::SceneNode& picture =
          level.Node(name, RowStart + Vector2{100.0f * static_cast<float>(i), 0}, {80, 80}, &row);
      // Hidden at first, so ActiveSelf tells a test which places have been taken.
      picture.SetActive(false);
      Places.push_back(&picture);
      pictures.push_back("Canvas/Full/Row/" + name);
    }
    Counter = &level.Add<ApplesCounter>(row, {{"_apples", pictures}, {"_duration", flightDuration}});
    for (int i = 0; i < apples; ++i) {
      const std::string name = "Apple" + std::to_string(i);
      // Apple 0 hangs at x = -200, apple 1 at 0 and apple 2 at 200.
      const float x = -200.0f + 200.0f * static_cast<float>(i);
      Engine::SceneNode& apple = level.Node(name, {x, 400}, {120, 120});
      // The tap area is a child of the apple, so hiding it after a tap leaves the apple's own node
      // as it was.
      Engine::SceneNode& tap = level.Picture("Tap", {0, 0}, {120, 120}, &apple);
      tap.AddComponent<Engine::Button>();
      // _rt names the apple and not the tap area: the flight starts from the apple's position,
      // with the rotation and scale given here.
      Buttons.push_back(&level.Add<CollectAppleButton>(tap, {{"_blackboard", {{"node", ""}, {"type", "GraphOwner"}}},
                                                             {"_applesVarName", "Apples"},
                                                             {"_counter", "Canvas/Full/Row"},
                                                             {"_rt", "Canvas/Full/" + name},
                                                             {"_rotation", 30},
                                                             {"_scale", 1.5}}));
      Falls.push_back(&level.Add<AppleFallTarget>(apple, {{"_targetPosition", {x, 0}},
                                                          {"_rectTransform", "Canvas/Full/" + name},
                                                          {"_collectButton", "Canvas/Full/" + name + "/Tap"},
                                                          {"_duration", fallDuration}}));
    }
    level.Play();
  }

  // The node must have a UiRect, since the result of Find is used without a check.
  Vector2 At(const Engine::SceneNode& node) const { return Engine::UiRect::Find(node)->AnchoredPosition(); }
  Vector2 AppleAt(int i) const { return At(Falls[static_cast<std::size_t>(i)]->Node()); }
  // Gives -1 when the graph has no Apples variable, which cannot be mistaken for a count of zero.
  int Count() const { return level.Owner->GetParameter<int>("Apples").value_or(-1); }

  // Declared before the pointers below, which refer to objects in this scene and must not be used
  // after it is gone.
  LevelsLevel level;
  std::vector<Engine::SceneNode*> Places;
  ApplesCounter* Counter = nullptr;
  std::vector<CollectAppleButton*> Buttons;
  std::vector<AppleFallTarget*> Falls;
};

TEST(AppleFallTarget, FallsFasterAndFasterAndLandsExactly) {
  Engine::LogCapture log;
  Orchard orchard(1);
  // Hidden first, to show that MoveToTarget itself switches the apple on.
  orchard.Falls[0]->Node().SetActive(false);
  orchard.Falls[0]->MoveToTarget();
  EXPECT_TRUE(orchard.Falls[0]->Node().ActiveSelf());
  EXPECT_EQ(log.Infos(), (std::vector<std::string>{"apple Apple0, button Tap, collected false"}));
  // At this moment the apple falls at about 400 units a second (400 × 2 × 0.5), so the tolerance
  // of 8 allows for roughly 0.02 seconds of frame error.
  orchard.level.World.RunFor(0.5);
  // Half the time: a quarter of the way down (400 × 0.25).
  EXPECT_TRUE(Near(orchard.AppleAt(0), {-200, 300}, 8.0f));
  // 1.1 seconds in all, just past the duration of 1. The exact comparison below needs the last
  // step to set the target itself, not a point close to it.
  orchard.level.World.RunFor(0.6);
  EXPECT_FALSE(orchard.Falls[0]->IsFalling());
  EXPECT_EQ(orchard.AppleAt(0), (Vector2{-200, 0}));
}

TEST(AppleFallTarget, ACollectedAppleOnlyWritesTheLogLine) {
  Engine::LogCapture log;
  Orchard orchard(1);
  orchard.Buttons[0]->ClickHandler();
  orchard.Falls[0]->Node().SetActive(false);
  orchard.Falls[0]->MoveToTarget();
  EXPECT_FALSE(orchard.Falls[0]->Node().ActiveSelf());
  EXPECT_EQ(log.Infos(), (std::vector<std::string>{"apple Apple0, button Tap, collected true"}));
  // Longer than a whole fall, so an apple that had started to move would no longer be at its old
  // height.
  orchard.level.World.RunFor(1.2);
  EXPECT_EQ(orchard.AppleAt(0), (Vector2{-200, 400}));
}

TEST(CollectAppleButton, ATapCountsTheAppleHidesItsTapAreaAndFliesAPictureToTheRow) {
  Orchard orchard(1);
  // No frame runs between the tap and the checks up to the next RunFor, so the count, the hidden
  // tap area and the picture's starting pose must all be set within the handler.
  orchard.Buttons[0]->ClickHandler();
  EXPECT_EQ(orchard.Count(), 1);
  EXPECT_TRUE(orchard.Buttons[0]->Collected());
  EXPECT_FALSE(orchard.Buttons[0]->Node().ActiveSelf());
  // At progress 0 the picture is where the apple is, turned and scaled like it.
  const Engine::UiRect& picture = Engine::UiRect::Of(*orchard.Places[0]);
  EXPECT_TRUE(orchard.Places[0]->ActiveSelf());
  EXPECT_EQ(picture.AnchoredPosition(), (Vector2{-200, 400}));
  EXPECT_FLOAT_EQ(picture.LocalEulerAngles().z, 30.0f);
  EXPECT_FLOAT_EQ(picture.LocalScale().x, 1.5f);
  // The way is (-100, -1200), so three quarters of it brings the picture to about (-275, -500).
  orchard.level.World.RunFor(0.5);
  // Half the time: three quarters of the way (u = 1.5 × 0.5).
  EXPECT_TRUE(Near(picture.AnchoredPosition(), Vector2{-200, 400} + (RowStart - Vector2{-200, 400}) * 0.75f, 12.0f));
  orchard.level.World.RunFor(0.6);
  // On landing the apple's turn and scale are gone: the picture ends upright and at its normal
  // size.
  EXPECT_EQ(picture.AnchoredPosition(), RowStart);
  EXPECT_FLOAT_EQ(picture.LocalEulerAngles().z, 0.0f);
  EXPECT_EQ(picture.LocalScale(), (Vector3{1, 1, 1}));
}

TEST(ApplesCounter, TwoQuickTapsFlyConcurrentlyToTheFirstAndSecondPlaces) {
  Orchard orchard(2);
  // Apple 1 is tapped first and so gets the first place: the order of the taps decides, not the
  // number of the apple.
  orchard.Buttons[1]->ClickHandler();
  orchard.level.World.Frames(3);
  orchard.Buttons[0]->ClickHandler();
  EXPECT_EQ(orchard.Count(), 2);
  EXPECT_EQ(orchard.Counter->AppleIndex(), 2);
  // Two routines at once show that the second tap neither stops the first flight nor waits for it.
  EXPECT_EQ(orchard.level.Full->Find("Row")->GetComponent<ApplesCounter>()->RunningRoutineCount(), 2u);
  // The second picture starts at the apple tapped second.
  EXPECT_EQ(orchard.At(*orchard.Places[1]), (Vector2{-200, 400}));
  orchard.level.World.RunFor(1.2);
  EXPECT_EQ(orchard.At(*orchard.Places[0]), RowStart);
  EXPECT_EQ(orchard.At(*orchard.Places[1]), (RowStart + Vector2{100, 0}));
  EXPECT_FALSE(orchard.Places[2]->ActiveSelf());
}

TEST(ApplesCounter, MoreApplesThanPlacesShowNothingMore) {
  // Three apples for two places: the third tap still raises the count to 3, but the index stays at
  // 2 and no third flight starts.
  Orchard orchard(3, 2);
  for (CollectAppleButton* button : orchard.Buttons) button->ClickHandler();
  EXPECT_EQ(orchard.Count(), 3);
  EXPECT_EQ(orchard.Counter->AppleIndex(), 2);
  EXPECT_EQ(orchard.Counter->RunningRoutineCount(), 2u);
}

TEST(CollectAppleButton, AnAppleTappedWhileFallingFliesFromWhereItIsAtTheTap) {
  Orchard orchard(1);
  orchard.Falls[0]->MoveToTarget();
  // Seven tenths of the time covers 0.7 × 0.7 = 0.49 of the 400, so the apple is near y = 204. The
  // two assertions make sure it is truly between its start and its landing.
  orchard.level.World.RunFor(0.7);
  const Vector2 there = orchard.AppleAt(0);
  ASSERT_LT(there.y, 400.0f);
  ASSERT_GT(there.y, 0.0f);
  // Tapped in the same frame in which the position was read, so the two can be compared exactly.
  orchard.Buttons[0]->ClickHandler();
  EXPECT_EQ(orchard.At(*orchard.Places[0]), there);
}

TEST(ApplesCounter, AZeroDurationPlacesAtTheStartAndThenAtTheEndOnTheNextFrame) {
  Orchard orchard(1, 3, 0.0f, 0.0f);
  // Even with no duration the move is not finished inside the call: the apple keeps its start
  // position until a frame has run, and the picture below does the same.
  orchard.Falls[0]->MoveToTarget();
  EXPECT_EQ(orchard.AppleAt(0), (Vector2{-200, 400}));
  orchard.Buttons[0]->ClickHandler();
  EXPECT_EQ(orchard.At(*orchard.Places[0]), (Vector2{-200, 400}));
  orchard.level.World.Frames(1);
  EXPECT_EQ(orchard.AppleAt(0), (Vector2{-200, 0}));
  EXPECT_EQ(orchard.At(*orchard.Places[0]), RowStart);
  EXPECT_EQ(orchard.Counter->RunningRoutineCount(), 0u);
}

TEST(CollectAppleButton, AGraphWithoutTheCountVariableIsLoggedAndTheAppleStillFlies) {
  Engine::LogCapture log;
  // The last argument leaves Apples undeclared. The failed count must give exactly one error and
  // must not keep the tap from marking the apple and starting the flight.
  Orchard orchard(1, 3, 1.0f, 1.0f, false);
  orchard.Buttons[0]->ClickHandler();
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_TRUE(orchard.Buttons[0]->Collected());
  EXPECT_TRUE(orchard.Places[0]->ActiveSelf());
}

TEST(DropAppleTask, DropsTheAppleAndEndsAtOnce) {
  Orchard orchard(1);
  Vexalo::DropAppleTask task;
  task.apple = Engine::Ref<AppleFallTarget>(orchard.Falls[0]);
  // The task succeeds while the apple is still falling, so whatever follows it in a graph does not
  // wait for the landing.
  task.Execute();
  EXPECT_EQ(task.Status(), Engine::ActionStatus::Succeeded);
  EXPECT_TRUE(orchard.Falls[0]->IsFalling());
  EXPECT_EQ(task.Description(), "Drop Apple0");
}

TEST(AppleFoundHandler, TheButtonShowsOnlyOnceTheSpotIsFound) {
  LevelsLevel level;
  Engine::SceneNode& spot = level.Node("Spot", {0, 0}, {10, 10});
  auto& point = level.Add<ImageDrawer::TargetSearchPoint>(spot);
  Engine::SceneNode& apple = level.Picture("Apple", {0, 0}, {120, 120});
  apple.AddComponent<Engine::Button>();
  // The handler sits on the same node as the search point it listens to; only the button is named
  // by path.
  level.Add<Level07::AppleFoundHandler>(spot, {{"_button", "Canvas/Full/Apple"}});
  level.Play();
  EXPECT_FALSE(apple.ActiveSelf());
  // Raised by hand, so the test needs no scratching to report the spot as found.
  point.OnFound.Raise();
  EXPECT_TRUE(apple.ActiveSelf());
  // Disabled, the handler no longer listens; enabled again, it hides the button until found again.
  spot.SetActive(false);
  spot.SetActive(true);
  EXPECT_FALSE(apple.ActiveSelf());
  // Shows that enabling the handler again also made it listen again.
  point.OnFound.Raise();
  EXPECT_TRUE(apple.ActiveSelf());
}

}  // namespace
}  // namespace LevelsTesting
