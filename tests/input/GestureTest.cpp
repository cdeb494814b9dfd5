// Rubbing, the persistent swipe control, the two-finger pinch and the shake counter, through the event
// system and the device input.
#include "input/PersistentSwipe.h"
#include "input/PinchGesture.h"
#include "input/RubArea.h"
#include "input/ShakeDetection.h"
#include "platform/graph/GraphOwner.h"
#include "platform/graph/GraphTypes.h"
#include "platform/input/ShakeBurst.h"
#include "platform/scene/Log.h"
#include "tests/input/InputLevel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace InputTesting {
namespace {

using nlohmann::json;

// The drag threshold is 10 pixels, 20 canvas units: a finger pressed at x begins its drag at x ± 20.
constexpr float Threshold = 20.0f;

// A 400 × 400 pad at the centre; finger points under Full are world points, so the rub area is
// (-200, -200) to (200, 200).
class RubTest : public ::testing::Test {
 protected:
  RubArea& Build(json fields = json::object()) {
    fields.update({{"_fullscreen", "Canvas/Full"}, {"_rt", "Canvas/Full/Pad"}, {"_rubDistance", 100}});
    rub = &level.Add<RubArea>(level.Picture("Pad", {0, 0}, {400, 400}), fields);
    kept.push_back(rub->OnRubbed.Add([this](float part) { reports.push_back(part); }));
    level.Play();
    level.World.Frames(1);
    return *rub;
  }
  // Presses at `from` and begins the drag at `from` + (Threshold, 0); that first step adds nothing.
  void Begin(Vector2 from) {
    level.Driver.Press(ScreenAt(from));
    level.Driver.Move(ScreenAt(from + Vector2{Threshold, 0}));
  }
  void MoveTo(Vector2 to) { level.Driver.Move(ScreenAt(to)); }

  InputLevel level;
  RubArea* rub = nullptr;
  std::vector<float> reports;
  Engine::Connections kept;
};

TEST_F(RubTest, RubbingBackAndForthAccumulatesTheTravelNotTheCoverage) {
  Build();
  Begin({0, 0});  // at (20, 0)
  MoveTo({120, 0});
  MoveTo({20, 0});
  MoveTo({120, 0});
  EXPECT_NEAR(rub->RubPart(), 3.0f, 1e-3f) << "three passes over the same 100 units";
  ASSERT_EQ(reports.size(), 4u) << "the begin step and every pass report";
  EXPECT_NEAR(reports.back(), rub->RubPart(), 1e-6f);
  level.Driver.Release();
  EXPECT_NEAR(rub->RubPart(), 3.0f, 1e-3f) << "kept across drags without _resetOnEndDrag";
}

TEST_F(RubTest, StepsOutsideAreDroppedAndTheFirstStepBackCountsFromTheLastPointInside) {
  Build();
  Begin({0, 0});  // at (20, 0)
  MoveTo({120, 0});
  const std::size_t counted = reports.size();
  MoveTo({250, 0});    // outside
  MoveTo({300, 300});  // outside
  EXPECT_EQ(reports.size(), counted);
  EXPECT_NEAR(rub->RubPart(), 1.0f, 1e-3f);
  MoveTo({120, 100});  // back inside: straight from (120, 0), the last point counted
  EXPECT_NEAR(rub->RubPart(), 2.0f, 1e-3f);
  EXPECT_EQ(reports.size(), counted + 1);
}

TEST_F(RubTest, TheResetFlagsClearThePartAtTheEndOfADragAndOnDisable) {
  Build({{"_resetOnEndDrag", true}, {"_resetOnEnable", true}});
  Begin({0, 0});
  MoveTo({120, 0});
  EXPECT_NEAR(rub->RubPart(), 1.0f, 1e-3f);
  const std::size_t heard = reports.size();
  level.Driver.Release();
  EXPECT_FLOAT_EQ(rub->RubPart(), 0.0f);
  EXPECT_EQ(reports.size(), heard) << "the reset raises nothing";
  Begin({0, 0});
  MoveTo({70, 0});
  EXPECT_NEAR(rub->RubPart(), 0.5f, 1e-3f);
  rub->SetEnabled(false);
  EXPECT_FLOAT_EQ(rub->RubPart(), 0.0f);
}

// A 400-unit-wide control at the centre: the clamp area is x in [-200, 200].
class PersistentSwipeTest : public ::testing::Test {
 protected:
  PersistentSwipe& Build(bool rightToLeft = false, float start = 0.5f) {
    swipe = &level.Add<PersistentSwipe>(level.Picture("Slider", {0, 0}, {400, 400}), {{"_fullscreen", "Canvas/Full"},
                                                                                      {"_rt", "Canvas/Full/Slider"},
                                                                                      {"_startDistancePart", start},
                                                                                      {"_maxDistance", 100},
                                                                                      {"_rightToLeft", rightToLeft}});
    journal.Listen(swipe->OnRelease, "Release");
    journal.Listen(swipe->OnDragged, "Dragged");
    level.Play();
    level.World.Frames(1);
    return *swipe;
  }
  // One drag that travels `dx` units horizontally past its begin point, which lies Threshold units
  // from the press at `from` in the same direction.
  void Swipe(float from, float dx) {
    const float sign = dx < 0 ? -1.0f : 1.0f;
    level.Driver.Drag(
        {ScreenAt({from, 0}), ScreenAt({from + sign * Threshold, 0}), ScreenAt({from + sign * Threshold + dx, 0})});
  }

  InputLevel level;
  PersistentSwipe* swipe = nullptr;
  Journal journal;
};

TEST_F(PersistentSwipeTest, EachDragContinuesFromWhereTheLastOneLeftTheControl) {
  Build();
  EXPECT_FLOAT_EQ(swipe->SwipePart(), 0.5f);
  Swipe(-100, 30);
  EXPECT_NEAR(swipe->SwipePart(), 0.8f, 1e-4f);
  Swipe(100, -40);
  EXPECT_NEAR(swipe->SwipePart(), 0.4f, 1e-4f);
  Swipe(-150, 200);
  EXPECT_FLOAT_EQ(swipe->SwipePart(), 1.0f) << "stops at the end of its travel";
  EXPECT_EQ(journal.Count("Release"), 3);
  EXPECT_EQ(journal.Count("Dragged"), 6) << "the begin step and the travel of each drag";
}

TEST_F(PersistentSwipeTest, RightToLeftTurnsTheDirectionRound) {
  Build(true);
  Swipe(-100, 30);
  EXPECT_NEAR(swipe->SwipePart(), 0.2f, 1e-4f);
  Swipe(100, -300);
  EXPECT_FLOAT_EQ(swipe->SwipePart(), 1.0f);
}

TEST_F(PersistentSwipeTest, TheFingerIsClampedIntoTheAreaAndOnlyHorizontalTravelCounts) {
  Build(false, 0.0f);
  // Begins at x 150; the finger goes on to 400 and far up, but counts only up to the edge at 200.
  level.Driver.Drag({ScreenAt({130, 0}), ScreenAt({150, 0}), ScreenAt({400, 600})});
  EXPECT_NEAR(swipe->SwipePart(), 0.5f, 1e-4f);
}

TEST_F(PersistentSwipeTest, DraggingFollowsThePressAndReturnToDefaultRestoresTheStart) {
  Build();
  level.Driver.Press(ScreenAt({0, 0}));
  EXPECT_TRUE(swipe->Dragging());
  level.Driver.Move(ScreenAt({Threshold, 0}));
  level.Driver.Move(ScreenAt({Threshold + 20, 0}));
  EXPECT_TRUE(swipe->Dragging());
  level.Driver.Release();
  EXPECT_FALSE(swipe->Dragging());
  EXPECT_NEAR(swipe->SwipePart(), 0.7f, 1e-4f);
  const int dragged = journal.Count("Dragged");
  swipe->ReturnToDefault();
  EXPECT_FLOAT_EQ(swipe->SwipePart(), 0.5f);
  EXPECT_EQ(journal.Count("Dragged"), dragged) << "no event";
}

// Counts the pinches wired to it in content.
class PinchCounter : public Engine::Component {
 public:
  void Pinched() { ++Count; }
  int Count = 0;
};

// A 400 × 400 pixel map (800 canvas units) at the centre of the 540 × 960 screen; positions in pixels.
class PinchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    level.Types.Component<PinchCounter>("PinchCounter").Method("Pinched", &PinchCounter::Pinched);
    Engine::SceneNode& map = level.Picture("Map", {0, 0}, {800, 800});
    counter = &map.AddComponent<PinchCounter>();
    level.Add<PinchGesture>(
        map,
        {{"_distance", 50},
         {"_onPinch", json::array({{{"node", "Canvas/Full/Map"}, {"type", "PinchCounter"}, {"method", "Pinched"}}})}});
    level.Play();
    level.World.Frames(1);
  }
  static Vector2 Px(float x) { return {x, 480}; }

  InputLevel level;
  PinchCounter* counter = nullptr;
};

TEST_F(PinchTest, FiresOnceWhenTheSpreadGrowsStrictlyPastTheDistance) {
  level.Driver.Press(Px(200), 0);
  level.Driver.Press(Px(300), 1);  // 100 px apart
  level.Driver.Move(Px(330), 1);
  level.Driver.Move(Px(350), 1);  // exactly 150: not yet
  EXPECT_EQ(counter->Count, 0);
  level.Driver.Move(Px(352), 1);
  EXPECT_EQ(counter->Count, 1);
  level.Driver.Move(Px(420), 1);
  level.Driver.Move(Px(240), 1);
  level.Driver.Move(Px(460), 1);
  EXPECT_EQ(counter->Count, 1) << "once per two-finger phase";
}

TEST_F(PinchTest, BringingTheFingersTogetherNeverFires) {
  level.Driver.Press(Px(100), 0);
  level.Driver.Press(Px(400), 1);
  for (float x : {380.0f, 300.0f, 200.0f, 120.0f}) level.Driver.Move(Px(x), 1);
  EXPECT_EQ(counter->Count, 0);
}

TEST_F(PinchTest, AThirdFingerStopsThePinchAndLiftingItStartsAFreshPhase) {
  level.Driver.Press(Px(200), 0);
  level.Driver.Press(Px(300), 1);
  level.Driver.Move(Px(340), 1);  // 140 apart
  level.Driver.Press(Px(250), 2);
  level.Driver.Move(Px(400), 1);  // 200 apart, but three fingers are down
  EXPECT_EQ(counter->Count, 0);
  level.Driver.Release(2);  // two again: the start distance is now 200
  level.Driver.Move(Px(440), 1);
  EXPECT_EQ(counter->Count, 0) << "240 is only 40 past the fresh start";
  level.Driver.Move(Px(460), 1);
  EXPECT_EQ(counter->Count, 1);
  // A finger lifted and put down again starts a new phase, which can fire again.
  level.Driver.Release(1);
  level.Driver.Press(Px(300), 1);
  level.Driver.Move(Px(330), 1);
  level.Driver.Move(Px(360), 1);
  EXPECT_EQ(counter->Count, 2);
}

TEST_F(PinchTest, OneFingerAloneNeverPinches) {
  level.Driver.Drag({Px(200), Px(260), Px(400)});
  EXPECT_EQ(counter->Count, 0);
}

// The shake counter on a graph owner with an int parameter "Shakes".
class ShakeTest : public ::testing::Test {
 protected:
  void Build(const std::string& variable = "Shakes") {
    Engine::RegisterGraphTypes(level.Types);
    Engine::SceneNode& node = level.Node("Phone", {0, 0});
    owner = &level.Add<Engine::GraphOwner>(
        node, {{"_graph", {{"variables", {{"Shakes", {{"type", "int"}, {"value", 0}}}}}, {"states", json::array()}}}});
    level.Add<ShakeDetection>(node, {{"_fsm", "Canvas/Full/Phone"}, {"_shakesVarName", variable}});
    level.Play();
    level.World.Frames(1);
  }
  int Shakes() const { return owner->GetParameter<int>("Shakes").value_or(-1); }
  Engine::Input& input() { return level.Driver.GetInput(); }

  InputLevel level;
  Engine::GraphOwner* owner = nullptr;
};

TEST_F(ShakeTest, APhoneAtRestOrTiltedSlowlyCountsNothing) {
  Engine::LogCapture log;
  Build();
  level.World.Frames(120);
  // Turning the phone over a second: each frame's reading stays close to the filtered value.
  for (int frame = 0; frame <= 60; ++frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    input().SetAcceleration({t, -1.0f + t, 0.0f});
    level.World.Frames(1);
  }
  EXPECT_EQ(Shakes(), 0);
  EXPECT_THAT(log.Infos(), ::testing::Not(::testing::Contains(::testing::StartsWith("Shake"))));
}

TEST_F(ShakeTest, ASuddenChangeOfMoreThanTwoGInOneFrameCountsAndLogsTheTime) {
  Engine::LogCapture log;
  Build();
  level.World.Frames(10);
  // The filter moves 1/60 of the way towards the reading before the change is measured, so the
  // reading must jump a little more than 2 g: 2.1 g leaves a change of about 2.07 g.
  input().SetAcceleration({2.1f, -1.0f, 0.0f});
  level.World.Frames(1);
  EXPECT_GE(Shakes(), 1);
  ASSERT_FALSE(log.Infos().empty());
  EXPECT_THAT(log.Infos().front(), ::testing::StartsWith("Shake event detected at time "));
}

TEST_F(ShakeTest, OneShakeBurstAddsSeveralWithoutDebounce) {
  Build();
  for (int frame = 0; frame < Engine::ShakeBurst::Frames; ++frame) {
    input().SetAcceleration(Engine::ShakeBurst::Reading(frame));
    level.World.Frames(1);
  }
  EXPECT_GE(Shakes(), Engine::ShakeBurst::Frames - 1);
  const int afterBurst = Shakes();
  level.World.Frames(30);
  EXPECT_EQ(Shakes(), afterBurst) << "at rest again";
}

TEST_F(ShakeTest, AStateMachineWithoutTheParameterGetsAnErrorAndNoCount) {
  Engine::LogCapture log;
  Build("Missing");
  input().SetAcceleration({3.0f, -1.0f, 0.0f});
  level.World.Frames(1);
  EXPECT_EQ(Shakes(), 0);
  EXPECT_THAT(log.Errors(), ::testing::Contains(::testing::HasSubstr("no int parameter \"Missing\"")));
}

}  // namespace
}  // namespace InputTesting
