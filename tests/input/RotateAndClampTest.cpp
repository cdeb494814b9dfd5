// Turning the hourglass with two fingers, the spring-back handle, the circle clamps, and the
// elements that follow another's size or height, through the event system.
#include "input/ClampPositionByInnerRadius.h"
#include "input/ClampPositionByRadius.h"
#include "input/HandleRotate.h"
#include "input/Resizer.h"
#include "input/SandclockController.h"
#include "input/SandclockRotatePart.h"
#include "input/TargetPositionUpdate.h"
#include "platform/graph/GraphOwner.h"
#include "platform/graph/GraphTypes.h"
#include "platform/scene/Log.h"
#include "tests/input/InputLevel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace InputTesting {
namespace {

using nlohmann::json;

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// Counts the turns wired to it in content.
class TurnCounter : public Engine::Component {
 public:
  void Turned() { ++Count; }
  int Count = 0;
};

// A 200 × 400 hourglass at the centre of the canvas, its halves 200 × 200 above and below the
// middle; the turn completes past 90 degrees. Fingers are placed 150 units (75 pixels) from the
// centre, on the line through the two halves. Each case builds a fresh level.
class SandclockTest : public ::testing::Test {
 protected:
  void SetUp() override { Build(); }
  void Build() {
    level = std::make_unique<InputLevel>();
    level->Types.Component<TurnCounter>("TurnCounter").Method("Turned", &TurnCounter::Turned);
    root = &level->Node("Hourglass", {0, 0}, {200, 400});
    counter = &root->AddComponent<TurnCounter>();
    const json part = {{"_fullScreenParent", "Canvas/Full"}, {"_rectTransform", "Canvas/Full/Hourglass"}};
    level->Add<SandclockRotatePart>(level->Picture("Top", {0, 100}, {200, 200}, root), part);
    level->Add<SandclockRotatePart>(level->Picture("Bottom", {0, -100}, {200, 200}, root), part);
    controller = &level->Add<SandclockController>(
        *root, {{"_top", "Canvas/Full/Hourglass/Top"},
                {"_bottom", "Canvas/Full/Hourglass/Bottom"},
                {"_fullscreen", "Canvas/Full"},
                {"_rotateRoot", "Canvas/Full/Hourglass"},
                {"_angleToRotate", 90},
                {"_onRotate",
                 json::array({{{"node", "Canvas/Full/Hourglass"}, {"type", "TurnCounter"}, {"method", "Turned"}}})}});
    level->Play();
    level->World.Frames(1);
  }
  // The screen point of a finger at `degrees` counter-clockwise from straight up (top finger) or
  // from straight down (bottom finger), 75 pixels from the screen's centre.
  static Vector2 Finger(float degrees, bool top) {
    const float sign = top ? 1.0f : -1.0f;
    return {270.0f - sign * 75.0f * std::sin(Radians(degrees)), 480.0f + sign * 75.0f * std::cos(Radians(degrees))};
  }
  void PressBoth(float degrees = 0.0f) {
    level->Driver.Press(Finger(degrees, true), 0);
    level->Driver.Press(Finger(degrees, false), 1);
  }
  // Turns both fingers from `from` to `to` degrees in steps of at most 10, the top finger first.
  void Turn(float from, float to) {
    const int steps = static_cast<int>(std::ceil(std::abs(to - from) / 10.0f));
    for (int step = 1; step <= steps; ++step) {
      const float degrees = from + (to - from) * static_cast<float>(step) / static_cast<float>(steps);
      level->Driver.Move(Finger(degrees, true), 0);
      level->Driver.Move(Finger(degrees, false), 1);
    }
  }
  float Rotation() const { return Engine::UiRect::Find(*root)->LocalEulerAngles().z; }
  Vector2 Position() const { return Engine::UiRect::Find(*root)->AnchoredPosition(); }

  std::unique_ptr<InputLevel> level;
  Engine::SceneNode* root = nullptr;
  TurnCounter* counter = nullptr;
  SandclockController* controller = nullptr;
};

TEST_F(SandclockTest, TwoFingersTurnItAndOnlyATurnStrictlyPastTheAngleCompletes) {
  struct Case {
    float start, end;
    bool completes;
  };
  // The fingers start at `start` degrees (the first finger angle is taken when the second comes
  // down) and turn to `end`.
  for (const Case c : {Case{0, 89, false}, Case{0, 91, true}, Case{0, -91, true}, Case{30, 110, false},
                       Case{30, 125, true}, Case{-40, -135, true}}) {
    SCOPED_TRACE(::testing::Message() << c.start << " -> " << c.end);
    Build();
    PressBoth(c.start);
    Turn(c.start, c.end);
    EXPECT_EQ(counter->Count, c.completes ? 1 : 0);
    EXPECT_EQ(controller->Complete(), c.completes);
    if (c.completes) {
      // It stops at the step that went past the angle.
      EXPECT_GT(std::abs(Rotation()), 90.0f);
      EXPECT_LE(std::abs(Rotation()), std::abs(c.end - c.start) + 0.05f);
    } else {
      EXPECT_NEAR(Rotation(), c.end - c.start, 0.05f);
    }
  }
}

TEST_F(SandclockTest, OnceCompleteFurtherTurnsAndLiftsChangeNothing) {
  PressBoth();
  Turn(0, 91);
  ASSERT_EQ(counter->Count, 1);
  const float kept = Rotation();
  Turn(91, 150);
  level->Driver.Release(1);
  Turn(150, 100);
  level->Driver.Release(0);
  EXPECT_EQ(counter->Count, 1) << "fires once";
  EXPECT_FLOAT_EQ(Rotation(), kept);
}

TEST_F(SandclockTest, OneFingerMovesItKeepingThePressOffsetAndLiftingTheOtherSnapsItBack) {
  // Pressed 20 units right of the centre line on the top half, then dragged 100 right and 50 up.
  level->Driver.Press(ScreenAt({20, 150}), 0);
  level->Driver.Move(ScreenAt({120, 200}), 0);
  EXPECT_TRUE(Near(Position(), {100, 50}));
  EXPECT_FLOAT_EQ(Rotation(), 0.0f);

  // A second finger on the (moved) bottom half, a turn short of the angle, then that finger lifts:
  // no rotation, and the position the controller took when it was enabled.
  level->Driver.Press(ScreenAt({100, -50}), 1);
  level->Driver.Move(ScreenAt({40, -50}), 1);
  EXPECT_GT(std::abs(Rotation()), 1.0f);
  level->Driver.Release(1);
  EXPECT_FLOAT_EQ(Rotation(), 0.0f);
  EXPECT_TRUE(Near(Position(), {0, 0}));
  EXPECT_EQ(counter->Count, 0);
}

TEST_F(SandclockTest, DisabledItNoLongerListensToItsHalves) {
  controller->SetEnabled(false);
  PressBoth();
  Turn(0, 120);
  EXPECT_EQ(counter->Count, 0);
  EXPECT_FLOAT_EQ(Rotation(), 0.0f);
}

// A handle pivoting at the centre of the screen, turned through a grip that covers the canvas, on a
// graph owner with a bool variable "On". Each case builds a fresh level.
class HandleTest : public ::testing::Test {
 protected:
  void Build(json fields, const std::string& variable = "On") {
    level = std::make_unique<InputLevel>();
    Engine::RegisterGraphTypes(level->Types);
    Engine::SceneNode& pivot = level->Node("Pivot", {0, 0}, {40, 40});
    owner = &level->Add<Engine::GraphOwner>(
        pivot,
        {{"_graph", {{"variables", {{"On", {{"type", "bool"}, {"value", false}}}}}, {"states", json::array()}}}});
    Engine::SceneNode& grip = level->Picture("Grip", {0, 0}, {1080, 1920});
    fields.update({{"_handleAnchor", "Canvas/Full/Pivot"},
                   {"_fullscreen", "Canvas/Full"},
                   {"_blackboard", "Canvas/Full/Pivot"},
                   {"_angleProperVariableKey", variable}});
    level->Add<HandleRotate>(grip, fields);
    level->Play();
    level->World.Frames(2);  // the pivot is measured a frame after Start
    pivot_ = Engine::UiRect::Find(pivot);
  }
  float Angle() const { return pivot_->LocalEulerAngles().z; }
  bool On() const { return owner->GetParameter<bool>("On").value_or(false); }
  // Presses above the pivot, begins a drag, moves to `to` (pixels) and keeps the finger down.
  void DragTo(Vector2 to) {
    level->Driver.Press({270, 700}, 0);
    level->Driver.Move({270, 760}, 0);
    level->Driver.Move(to, 0);
  }

  std::unique_ptr<InputLevel> level;
  Engine::GraphOwner* owner = nullptr;
  Engine::UiRect* pivot_ = nullptr;
};

TEST_F(HandleTest, TheFingersAngleIsFoldedBelowTheBreakAngleAndClampedToTheLimits) {
  struct Case {
    float breakAngle, angleMin, angleMax;
    Vector2 finger;
    float expected;
  };
  for (const Case c : {
           Case{180, -360, 360, {270, 200}, 180},  // straight below the pivot
           Case{90, -360, 360, {270, 200}, -180},  // the same finger folds below 90
           Case{180, -360, 360, {500, 480}, -90},  // to the right: clockwise
           Case{180, -45, 360, {500, 480}, -45},   // clamped to the minimum
           Case{180, -360, 30, {40, 480}, 30},     // to the left is 90, clamped to the maximum
           Case{360, 0, 360, {500, 480}, 270},     // folded into (0, 360]
       }) {
    SCOPED_TRACE(::testing::Message() << "break " << c.breakAngle << ", finger " << c.finger.x << " " << c.finger.y);
    Build({{"_breakAngle", c.breakAngle}, {"_angleMin", c.angleMin}, {"_angleMax", c.angleMax}});
    DragTo(c.finger);
    EXPECT_NEAR(Angle(), c.expected, 0.01f);
  }
}

TEST_F(HandleTest, ReleasedAtTheMinimumItSpringsBackToTheMaximumAtItsSpeedAndStops) {
  Build({{"_angleMin", -90}, {"_angleMax", 90}, {"_returnAngleSpeed", 90}});
  DragTo({500, 480});  // −90, the minimum
  EXPECT_NEAR(Angle(), -90.0f, 0.01f);
  level->World.Frames(30);
  EXPECT_NEAR(Angle(), -90.0f, 0.01f) << "held while dragged";
  level->Driver.Release(0);  // one frame: 1.5 degrees back
  level->World.Frames(59);   // one second released in all
  EXPECT_NEAR(Angle(), 0.0f, 0.1f);
  level->World.Frames(60);
  EXPECT_NEAR(Angle(), 90.0f, 0.01f) << "(90 − −90) / 90 = 2 seconds";
  level->World.Frames(60);
  EXPECT_NEAR(Angle(), 90.0f, 0.01f) << "stops at the maximum";
}

TEST_F(HandleTest, TheOnStateIsWrittenEveryFrameByTheChosenComparison) {
  struct Case {
    bool useMore;
    Vector2 finger;  // −90 to the right, +90 to the left
    bool on;
  };
  for (const Case c : {Case{true, {40, 480}, true}, Case{true, {500, 480}, false}, Case{false, {500, 480}, true},
                       Case{false, {40, 480}, false}}) {
    SCOPED_TRACE(::testing::Message() << "more " << c.useMore << ", finger x " << c.finger.x);
    Build({{"_angleMin", -180}, {"_angleMax", 180}, {"_angleTurnOn", 45}, {"_useMoreToCompare", c.useMore}});
    const bool before = On();
    DragTo(c.finger);
    level->World.Frames(1);
    EXPECT_EQ(On(), c.on);
    EXPECT_EQ(before, !c.useMore) << "written before any drag: 0 against 45";
  }
}

TEST_F(HandleTest, AStateMachineWithoutTheVariableGetsAnErrorAndTheHandleStillTurns) {
  Engine::LogCapture log;
  Build({{"_angleMin", -180}, {"_angleMax", 180}}, "Missing");
  EXPECT_THAT(log.Errors(), ::testing::Contains(::testing::HasSubstr("no bool variable \"Missing\"")));
  DragTo({500, 480});
  EXPECT_NEAR(Angle(), -90.0f, 0.01f);
}

// The clamps correct a position that something else set while the element is pressed; here the test
// sets it, as a drag component would.
class ClampTest : public ::testing::Test {
 protected:
  InputLevel level;
};

TEST_F(ClampTest, TheCircleClampPutsAPressedElementBackOnTheCircle) {
  struct Case {
    Vector2 centre;
    float radius;
    Vector2 moved, expected;
  };
  for (const Case c : {
           Case{{0, 0}, 100, {300, 400}, {60, 80}},      // outside: onto the circle towards the point
           Case{{0, 0}, 100, {60, 80}, {60, 80}},        // exactly on the circle: left alone
           Case{{0, 0}, 100, {30, -20}, {30, -20}},      // inside
           Case{{100, 50}, 50, {100, 250}, {100, 100}},  // a centre off the origin
           Case{{0, 0}, 0, {300, 400}, {0, 0}},          // radius 0 pins it to the centre
           Case{{0, 0}, 0, {0, 0}, {0, 0}},              // ...and at the centre stays there
       }) {
    SCOPED_TRACE(::testing::Message() << "radius " << c.radius << ", moved " << c.moved.x << " " << c.moved.y);
    InputLevel fresh;
    fresh.Node("Centre", c.centre, {10, 10});
    Engine::SceneNode& knob = fresh.Picture("Knob", c.centre, {100, 100});
    fresh.Add<ClampPositionByRadius>(knob, {{"_middlePointTransform", "Canvas/Full/Centre"}, {"_radius", c.radius}});
    fresh.Play();
    fresh.Driver.Press(ScreenAt(c.centre), 0);
    Engine::UiRect::Find(knob)->SetAnchoredPosition(c.moved);
    fresh.World.Frames(1);
    EXPECT_TRUE(Near(Engine::UiRect::Find(knob)->AnchoredPosition(), c.expected));
  }
}

TEST_F(ClampTest, TheCircleClampLeavesAnElementAloneWhileItIsNotPressed) {
  level.Node("Centre", {0, 0}, {10, 10});
  Engine::SceneNode& knob = level.Picture("Knob", {0, 0}, {100, 100});
  level.Add<ClampPositionByRadius>(knob, {{"_middlePointTransform", "Canvas/Full/Centre"}, {"_radius", 100}});
  level.Play();
  Engine::UiRect::Find(knob)->SetAnchoredPosition({300, 400});
  level.World.Frames(1);
  EXPECT_TRUE(Near(Engine::UiRect::Find(knob)->AnchoredPosition(), {300, 400}));
  level.Driver.Press(ScreenAt({300, 400}), 0);
  EXPECT_TRUE(Near(Engine::UiRect::Find(knob)->AnchoredPosition(), {60, 80}));
  level.Driver.Release(0);
  Engine::UiRect::Find(knob)->SetAnchoredPosition({0, 500});
  level.World.Frames(1);
  EXPECT_TRUE(Near(Engine::UiRect::Find(knob)->AnchoredPosition(), {0, 500})) << "released";
}

TEST_F(ClampTest, TheInnerClampHoldsTheRingWhereItStillEnclosesTheInnerElement) {
  struct Case {
    Vector2 ring, inner;
    float innerRadius, ringRadius;
    Vector2 expected;
  };
  for (const Case c : {
           Case{{0, 0}, {150, 0}, 50, 150, {50, 0}},          // 150 apart, 100 allowed: 50 towards the inner
           Case{{0, 0}, {60, 80}, 50, 150, {0, 0}},           // exactly 100 apart: left alone
           Case{{0, 0}, {0, -30}, 50, 150, {0, 0}},           // well inside
           Case{{100, 100}, {400, 500}, 20, 70, {370, 460}},  // 500 apart, 50 allowed
           Case{{0, 0}, {0, 0}, 80, 50, {0, 0}},              // an inner element larger than the ring, at its centre
       }) {
    SCOPED_TRACE(::testing::Message() << "ring " << c.ring.x << " " << c.ring.y << ", inner " << c.inner.x << " "
                                      << c.inner.y);
    InputLevel fresh;
    fresh.Node("Inner", c.inner, {10, 10});
    Engine::SceneNode& ring = fresh.Picture("Ring", {0, 0}, {100, 100});
    fresh.Add<ClampPositionByInnerRadius>(ring, {{"_innerRectTransform", "Canvas/Full/Inner"},
                                                 {"_innerRadius", c.innerRadius},
                                                 {"_currentRadius", c.ringRadius}});
    fresh.Play();
    fresh.Driver.Press(ScreenAt({0, 0}), 0);
    Engine::UiRect::Find(ring)->SetAnchoredPosition(c.ring);
    fresh.World.Frames(1);
    EXPECT_TRUE(Near(Engine::UiRect::Find(ring)->AnchoredPosition(), c.expected));
  }
}

TEST_F(ClampTest, TheResizerKeepsTheFollowerAtTheTargetsSizePlusTheOffsetWhileEnabled) {
  Engine::SceneNode& target = level.Node("Target", {0, 0}, {100, 50});
  Engine::SceneNode& follower = level.Node("Follower", {0, 200}, {10, 10});
  Resizer& resizer = level.Add<Resizer>(follower, {{"_targetRect", "Canvas/Full/Target"}, {"_offsetVector", {10, 0}}});
  level.Play();
  Engine::UiRect& targetRect = *Engine::UiRect::Find(target);
  Engine::UiRect& followerRect = *Engine::UiRect::Find(follower);
  EXPECT_EQ(followerRect.SizeDelta(), (Vector2{110, 50})) << "when enabled";

  targetRect.SetSizeDelta({120, 50});
  EXPECT_EQ(followerRect.SizeDelta(), (Vector2{130, 50})) << "grew by 20 and stays 10 wider";

  resizer.SetEnabled(false);
  targetRect.SetSizeDelta({200, 80});
  EXPECT_EQ(followerRect.SizeDelta(), (Vector2{130, 50})) << "disabled: not following";
  resizer.SetEnabled(true);
  EXPECT_EQ(followerRect.SizeDelta(), (Vector2{210, 80})) << "caught up when enabled again";
}

TEST_F(ClampTest, TheHeightFollowerSwitchesSidesOnlyAboveTheSwitchHeight) {
  struct Case {
    float targetY, expectedY;
  };
  Engine::SceneNode& target = level.Node("Target", {0, 0});
  Engine::SceneNode& label = level.Node("Label", {0, 0});
  level.Add<TargetPositionUpdate>(label, {{"_rt", "Canvas/Full/Label"},
                                          {"_target", "Canvas/Full/Target"},
                                          {"_heightToSwitch", 300},
                                          {"_increaseHeight", 80},
                                          {"_decreaseHeight", 120},
                                          {"_positionX", -50}});
  level.Play();
  for (const Case c : {Case{300, 380}, Case{0, 80}, Case{301, 181}, Case{-500, -420}}) {
    SCOPED_TRACE(c.targetY);
    Engine::UiRect::Find(target)->SetAnchoredPosition({999, c.targetY});
    level.World.Frames(1);
    EXPECT_EQ(Engine::UiRect::Find(label)->AnchoredPosition(), (Vector2{-50, c.expectedY}));
  }
}

}  // namespace
}  // namespace InputTesting
