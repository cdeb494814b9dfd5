// Holding a dragged picture over a place (the hover timer) and sliding a picture along a track,
// through the event system.
#include "input/DragDropRectTarget.h"
#include "input/DragHoverObject.h"
#include "input/HorizontalSwipeObject.h"
#include "input/VerticalSwipeObject.h"
#include "tests/input/InputLevel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace InputTesting {
namespace {

using nlohmann::json;
// Plays touches into a small test level and steps it frame by frame to check two kinds of drag.
// HoverTest wires a picture to a box, picks the picture up, moves it in and out, and reads the
// raised events from a journal. The swipe tests put a picture on a straight track and compare its
// position and portion with the finger. Each level must be built and played before input is sent.
// Raw touches need a frame to be stepped before their effect is checked, while the level's driver
// is checked straight after its calls.
constexpr double Frame = Engine::Testing::TestWorld::FrameTime;

// A box target around (300, 0) and a hover picture starting at (0, 0).
class HoverTest : public ::testing::Test {
 protected:
  // The fields are fixed when the component is added, so each test calls this once, before any
  // touch. The box is 200 wide around x 300, so its near edge at x 200 is well clear of the
  // picture's start.
  void Build(float duration, bool returnOnRelease = false) {
    level.Add<DragDropRectTarget>(level.Node("Box", {300, 0}, {200, 200}), {{"_rectTransform", "Canvas/Full/Box"}});
    picture = &level.Picture("Bee", {0, 0});
    hover = &level.Add<DragHoverObject>(*picture, {{"_fullScreenParent", "Canvas/Full"},
                                                   {"_rectTransform", "Canvas/Full/Bee"},
                                                   {"_target", "Canvas/Full/Box"},
                                                   {"_range", 0},
                                                   {"_hoverDuration", duration},
                                                   {"_returnOnRelease", returnOnRelease}});
    journal.Listen(hover->OnHover, "Hover");
    journal.Listen(hover->OnRelease, "Release");
    level.Play();
  }
  // Picks the picture up and moves it (exactly, the pick-up offset undone) to `to`.
  void PickUp() {
    input().PressTouch(0, ScreenAt({0, 0}));
    level.World.Frames(1);
    // This move is left pending: the caller steps one frame so that the drag begins at x 20, the
    // point the offset in MoveTo relies on.
    input().MoveTouch(0, ScreenAt({20, 0}));  // the drag begins here
  }
  // The drag begins with the finger 20 to the right of the picture's centre, so the finger has to
  // go to x 320 to put the picture at x 300.
  void MoveTo(Vector2 to) { input().MoveTouch(0, ScreenAt(to + Vector2{20, 0})); }
  Engine::Input& input() { return level.Driver.GetInput(); }

  InputLevel level;
  Engine::SceneNode* picture = nullptr;
  DragHoverObject* hover = nullptr;
  // Declared last, so it is destroyed first, before the level whose events it listens to.
  Journal journal;
};

TEST_F(HoverTest, ZeroDurationFiresInTheFirstFrameAfterEntering) {
  Build(0);
  PickUp();
  level.World.Frames(1);
  MoveTo({300, 0});
  level.World.Frames(1);  // entered: the timer is set in this frame, never fired in it
  EXPECT_EQ(journal.Count("Hover"), 0);
  level.World.Frames(1);
  EXPECT_EQ(journal.Count("Hover"), 1);
  level.World.Frames(10);
  EXPECT_EQ(journal.Count("Hover"), 1);  // once per drag
}

TEST_F(HoverTest, FiresOnlyOnceTheDurationHasFullyPassedAndRestartsOnReEntry) {
  Build(0.5f);
  PickUp();
  level.World.Frames(1);
  MoveTo({300, 0});
  level.World.Frames(1);
  // Read after the entering frame, so it is the game time at which the timer was set.
  const double entered = level.World.GetTime().GameTime();
  level.World.RunFor(0.25);
  MoveTo({0, 300});  // out of range: the timer is cleared
  level.World.Frames(1);
  MoveTo({300, 0});
  level.World.Frames(1);
  const double reentered = level.World.GetTime().GameTime();
  // Makes sure the first stay was long enough to matter. A timer still running from the first
  // entry would be more than 0.7 s old after the 29 frames below and would have fired by then.
  EXPECT_GT(reentered - entered, 0.25);
  double firedAt = -1;
  Engine::Connections kept;
  kept.push_back(hover->OnHover.Add([&] { firedAt = level.World.GetTime().GameTime(); }));
  level.World.Frames(29);  // not yet: the full duration is needed again after re-entry
  EXPECT_EQ(journal.Count("Hover"), 0);
  level.World.Frames(2);
  EXPECT_EQ(journal.Count("Hover"), 1);
  // In the first frame strictly later than re-entry + 0.5.
  EXPECT_GT(firedAt, reentered + 0.5);
  // The upper bound allows one frame beyond the deadline, and the 1e-9 absorbs rounding in the
  // summed frame times.
  EXPECT_LE(firedAt, reentered + 0.5 + Frame + 1e-9);
}

TEST_F(HoverTest, ReleasingBeforeTheDurationRaisesOnlyReleaseAndReturns) {
  Build(1.0f, true);
  PickUp();
  level.World.Frames(1);
  MoveTo({300, 0});
  level.World.RunFor(0.5);
  input().ReleaseTouch(0);
  level.World.Frames(1);
  // Comparing the whole journal checks both that Release came once and that no Hover was raised
  // before or after it.
  EXPECT_EQ(journal.Lines, (std::vector<std::string>{"Release"}));
  EXPECT_TRUE(Near(InputLevel::At(*picture), {0, 0}));
  // By now about 1.5 s have passed since the entry, beyond the 1 s duration, so a timer that
  // outlived the release would show up as a Hover.
  level.World.RunFor(1.0);
  EXPECT_EQ(journal.Count("Hover"), 0);
}

// The journal is not cleared between rounds, so both counts equal the number of the current drag.
// The second pick-up presses at (0, 0) again and finds the picture only because the first release
// brought it back there.
TEST_F(HoverTest, TwoDragsEachFireOnceAndReturnAfterACompletedHover) {
  Build(0.2f, true);
  for (int drag = 1; drag <= 2; ++drag) {
    PickUp();
    level.World.Frames(1);
    MoveTo({300, 0});
    level.World.RunFor(0.5);
    EXPECT_EQ(journal.Count("Hover"), drag);
    input().ReleaseTouch(0);
    level.World.Frames(1);
    EXPECT_EQ(journal.Count("Release"), drag);
    EXPECT_TRUE(Near(InputLevel::At(*picture), {0, 0}));
  }
}

TEST_F(HoverTest, AnInactiveTargetNeverStartsTheTimer) {
  // With a zero duration a timer that did start would fire one frame later, so ten frames are
  // ample to show that none did.
  Build(0);
  level.Root->Find("Canvas/Full/Box")->SetActive(false);
  PickUp();
  level.World.Frames(1);
  MoveTo({300, 0});
  level.World.Frames(10);
  EXPECT_EQ(journal.Count("Hover"), 0);
}

// A horizontal track from (0, 0) to (100, 50), its picture starting at (0, 0).
struct SwipeLevel {
  explicit SwipeLevel(json extra = json::object()) {
    json fields = {{"_fullscreenRt", "Canvas/Full"},
                   {"_rt", "Canvas/Full/Car"},
                   {"_topPosition", {100, 50}},
                   {"_bottomPosition", {0, 0}}};
    // Keys in `extra` replace the defaults of the same name, so a test passes only the fields it
    // wants to change.
    fields.update(extra);
    swipe = &level.Add<HorizontalSwipeObject>(level.Picture("Car", {0, 0}, {60, 60}), fields);
    level.Play();
    level.World.Frames(1);  // the track's screen size is taken one frame after start
  }
  Vector2 CarAt() const { return Engine::UiRect::Of(swipe->Node()).AnchoredPosition(); }
  InputLevel level;
  HorizontalSwipeObject* swipe = nullptr;
};

// The portion is the finger's x along the track divided by its length in x, held to 0..1, and the
// car's y follows from it: a finger at x 40 gives 40 / 100 = 0.4 and y 0.4 × 50 = 20. The finger's
// position counts, not its travel, so the distance needed to begin the drag is not subtracted.
TEST(HorizontalSwipeObject, FollowsTheFingerAlongTheTrackAndClampsToItsEnds) {
  SwipeLevel s(json::object({{"_updatePortionOnDrag", true}}));
  ASSERT_TRUE(s.swipe->DragPorition().has_value());
  EXPECT_FLOAT_EQ(*s.swipe->DragPorition(), 0.0f);
  Engine::Input& input = s.level.Driver.GetInput();
  input.PressTouch(0, ScreenAt({0, 0}));
  s.level.World.Frames(1);
  struct Step {
    float FingerX;
    Vector2 Car;
    float Portion;
  };
  const Step steps[] = {{40, {40, 20}, 0.4f}, {250, {100, 50}, 1.0f}, {-90, {0, 0}, 0.0f}, {75, {75, 37.5f}, 0.75f}};
  for (const Step& step : steps) {
    input.MoveTouch(0, ScreenAt({step.FingerX, 300}));  // the other coordinate of the finger does not matter
    s.level.World.Frames(1);
    EXPECT_TRUE(s.swipe->Dragging());
    EXPECT_TRUE(Near(s.CarAt(), step.Car)) << step.FingerX;
    EXPECT_NEAR(*s.swipe->DragPorition(), step.Portion, 1e-4f);
  }
  input.ReleaseTouch(0);
  s.level.World.Frames(1);
  EXPECT_FALSE(s.swipe->Dragging());
  EXPECT_TRUE(Near(s.CarAt(), {75, 37.5f}));
}

TEST(HorizontalSwipeObject, WithoutUpdateOnDragThePortionChangesOnlyAtTheEnd) {
  SwipeLevel s;
  Engine::Input& input = s.level.Driver.GetInput();
  input.PressTouch(0, ScreenAt({0, 0}));
  s.level.World.Frames(1);
  input.MoveTouch(0, ScreenAt({60, 0}));
  s.level.World.Frames(1);
  EXPECT_TRUE(Near(s.CarAt(), {60, 30}));
  // The car has already moved to 0.6 of the track, but the portion still holds its value from the
  // start.
  EXPECT_FLOAT_EQ(*s.swipe->DragPorition(), 0.0f);
  input.ReleaseTouch(0);
  s.level.World.Frames(1);
  EXPECT_NEAR(*s.swipe->DragPorition(), 0.6f, 1e-4f);
}

TEST(HorizontalSwipeObject, HoldAsDragMovesOnATapAndReturnsAtItsEnd) {
  SwipeLevel s(json::object({{"_handleHoldAsDrag", true}, {"_returnOnDragEnd", true}}));
  // The car is 60 wide, so a press at x 25 still hits it. The finger never moves, so this press
  // alone has to start the drag and place the car.
  s.level.Driver.Press(ScreenAt({25, 0}));
  EXPECT_TRUE(s.swipe->Dragging());
  EXPECT_TRUE(Near(s.CarAt(), {25, 12.5f}));
  s.level.Driver.Release();
  EXPECT_FALSE(s.swipe->Dragging());
  EXPECT_TRUE(Near(s.CarAt(), {0, 0}));
  EXPECT_FLOAT_EQ(*s.swipe->DragPorition(), 0.0f);  // the portion of the start, after the return
}

TEST(HorizontalSwipeObject, EndDragWithoutAPointerEventUpdatesThePortion) {
  SwipeLevel s;
  // Places the car by hand at a fifth of the track. No finger is involved, so the portion can only
  // be worked out from where the car stands: 20 / 100 = 0.2.
  Engine::UiRect::Of(s.swipe->Node()).SetAnchoredPosition({20, 10});
  s.swipe->OnEndDrag();
  EXPECT_NEAR(*s.swipe->DragPorition(), 0.2f, 1e-4f);
}

TEST(VerticalSwipeObject, TheFingerDrivesYAndXFollows) {
  InputLevel level;
  auto& swipe =
      level.Add<VerticalSwipeObject>(level.Picture("Lift", {0, -200}, {60, 60}), {{"_fullscreenRt", "Canvas/Full"},
                                                                                  {"_rt", "Canvas/Full/Lift"},
                                                                                  {"_topPosition", {100, 200}},
                                                                                  {"_bottomPosition", {0, -200}},
                                                                                  {"_updatePortionOnDrag", true}});
  level.Play();
  level.World.Frames(1);
  // The last point is 300 above the bottom of a track 400 high, so the portion is 300 / 400 = 0.75
  // and x becomes 0.75 × 100 = 75. The finger's own x of -300 plays no part.
  level.Driver.Drag({ScreenAt({0, -200}), ScreenAt({0, -150}), ScreenAt({-300, 100})});
  EXPECT_TRUE(Near(Engine::UiRect::Of(swipe.Node()).AnchoredPosition(), {75, 100}));
  EXPECT_NEAR(*swipe.DragPorition(), 0.75f, 1e-4f);
}

// The ends lie 100 apart in x but share the same y, so the axis that drives this variant has no
// length to divide by.
TEST(VerticalSwipeObject, ATrackWithoutLengthStaysAtItsBottomEnd) {
  Engine::LogCapture log;
  InputLevel level;
  auto& swipe =
      level.Add<VerticalSwipeObject>(level.Picture("Lift", {0, 0}, {60, 60}), {{"_fullscreenRt", "Canvas/Full"},
                                                                               {"_rt", "Canvas/Full/Lift"},
                                                                               {"_topPosition", {100, 0}},
                                                                               {"_bottomPosition", {0, 0}},
                                                                               {"_updatePortionOnDrag", true}});
  level.Play();
  level.World.Frames(1);
  // Checked before the drag, so the error has to come from starting up and not from the first
  // touch.
  EXPECT_EQ(log.Errors().size(), 1u);
  level.Driver.Drag({ScreenAt({0, 0}), ScreenAt({0, 50}), ScreenAt({0, 100})});
  EXPECT_TRUE(Near(Engine::UiRect::Of(swipe.Node()).AnchoredPosition(), {0, 0}));
  EXPECT_FLOAT_EQ(*swipe.DragPorition(), 0.0f);
}

TEST(SwipeObjects, ATrackWithoutLengthOnTheDrivingAxisOnlyStaysAtItsBottomEnd) {
  // Each variant gets a track that has length only on the other axis: it must hold still and say so,
  // while a finger moving along both axes passes over it.
  struct Case {
    bool Horizontal;
    Vector2 Top;
    const char* Error;
  };
  for (const Case& c :
       {Case{true, {0, 100}, "HorizontalSwipeObject \"Level/Canvas/Full/Slider\": its track has no length in x"},
        Case{false, {100, 0}, "VerticalSwipeObject \"Level/Canvas/Full/Slider\": its track has no length in y"}}) {
    // Created anew for each case, so the first variant's error cannot spoil the exact match for
    // the second. It precedes the level, so it is listening before the components are built.
    Engine::LogCapture log;
    InputLevel level;
    const json fields = {{"_fullscreenRt", "Canvas/Full"},
                         {"_rt", "Canvas/Full/Slider"},
                         {"_topPosition", {c.Top.x, c.Top.y}},
                         {"_bottomPosition", {0, 0}},
                         {"_updatePortionOnDrag", true}};
    Engine::SceneNode& picture = level.Picture("Slider", {0, 0}, {60, 60});
    // The two variants are different types, so one branch is cast to the shared base to give the
    // conditional a common type. The result is a reference to the component in the level, not a
    // copy.
    SwipeObjectBase& swipe = c.Horizontal
                                 ? static_cast<SwipeObjectBase&>(level.Add<HorizontalSwipeObject>(picture, fields))
                                 : level.Add<VerticalSwipeObject>(picture, fields);
    level.Play();
    level.World.Frames(1);
    EXPECT_THAT(log.Errors(), ::testing::ElementsAre(c.Error));
    // The finger ends 100 along both axes, so a variant that followed either one would have left
    // the bottom end.
    level.Driver.Drag({ScreenAt({0, 0}), ScreenAt({50, 50}), ScreenAt({100, 100})});
    EXPECT_TRUE(Near(Engine::UiRect::Of(swipe.Node()).AnchoredPosition(), {0, 0})) << c.Error;
    EXPECT_FLOAT_EQ(*swipe.DragPorition(), 0.0f) << c.Error;
  }
}

}  // namespace
}  // namespace InputTesting
