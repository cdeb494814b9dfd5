// The mistake reporters on drag and drop, buttons and strokes, played through the event system: when
// each shows the marker, where, and when the dragged picture goes back; and the timed icons.
#include "input/DragDropObject.h"
#include "input/DragDropRectTarget.h"
#include "input/SwipeDrawChecker.h"
#include "logic/ButtonClickMistake.h"
#include "logic/CheckIconComponent.h"
#include "logic/DragDropMistake.h"
#include "logic/DragDropMistakeDelayedRelease.h"
#include "logic/DragDropTargetedMistake.h"
#include "logic/MistakeComponent.h"
#include "logic/SwipeDrawMistake.h"
#include "logic/UserMistakeMarker.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/input/InputLevel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace InputTesting {
namespace {

using nlohmann::json;
using Vexalo::UserMistakeMarker;

// Picks the apple up at its place and lets it go at `to` (past the drag threshold first).
void DropAppleAt(InputLevel& level, Vector2 to) {
  // Canvas units halve into pixels, so the short middle step of 20 units moves the finger 10
  // pixels. The finger ends 20 units right of `to`, and tests that look for the marker under the
  // finger add that offset.
  level.Driver.Drag({ScreenAt({-300, 0}), ScreenAt({-280, 0}), ScreenAt(to + Vector2{20, 0})});
}

// An apple at (−300, 0) that stays where it is dropped, a basket at (300, 300), a bin at (300, −300),
// and a marker layer (fully shown for 0.5 s, then a 0.5 s fade).
class Reporters : public ::testing::Test {
 protected:
  // Leaves Play() to the test, so that the reporter under test can still be added to the level.
  // The bin carries a target component either way; with `binIsATarget` false it is missing from
  // the apple's `_targets`, so a drop on it counts as a missed one.
  void Scene(bool binIsATarget) {
    level->Picture("Basket", {300, 300}, {200, 200});
    level->Add<DragDropRectTarget>(*level->Full->Find("Basket"), {{"_rectTransform", "Canvas/Full/Basket"}});
    level->Picture("Bin", {300, -300}, {200, 200});
    level->Add<DragDropRectTarget>(*level->Full->Find("Bin"), {{"_rectTransform", "Canvas/Full/Bin"}});
    // The extra braces make this an array holding one object, so the bin can be pushed behind the
    // basket.
    json targets = {{{"node", "Canvas/Full/Basket"}, {"type", "DragDropTarget"}}};
    if (binIsATarget) targets.push_back({{"node", "Canvas/Full/Bin"}, {"type", "DragDropTarget"}});
    // With `_disableAutoReturn` set, the apple does not go home by itself after a miss, so a
    // return seen in a test comes from the reporter.
    apple = &level->Add<DragDropObject>(level->Picture("Apple", {-300, 0}), {{"_fullScreenParent", "Canvas/Full"},
                                                                             {"_rectTransform", "Canvas/Full/Apple"},
                                                                             {"_targets", targets},
                                                                             {"_disableAutoReturn", true}});
    // Zero size is the difference from the anchored area: once the anchors below sit at the canvas
    // corners, the layer covers the whole canvas.
    Engine::SceneNode& layer = level->Picture("Marker", {0, 0}, {0, 0}, level->CanvasNode);
    Engine::UiRect::Of(layer).SetAnchors({0, 0}, {1, 1});
    auto& group = layer.AddComponent<Engine::CanvasGroup>();
    // The layer lies over the level and its graphic catches touches, so it must start without
    // blocking or the apple could not be picked up.
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    level->Node("Cross", {0, 0}, {80, 80}, &layer);
    // The marker component sits off the centre, at (100, 200), so a marker placed at this node can
    // be told from one placed at the origin.
    marker = &level->Add<UserMistakeMarker>(level->Node("Logic", {100, 200}, {10, 10}, &layer),
                                            {{"_fullscreenRect", "Canvas/Full"},
                                             {"_markerRect", "Canvas/Marker/Cross"},
                                             {"_canvasGroup", "Canvas/Marker"},
                                             {"_fadeDelay", 0.5},
                                             {"_fadeTime", 0.5}});
  }
  Vector2 AppleAt() const { return InputLevel::At(apple->Node()); }
  Vector2 CrossAt() const { return Engine::UiRect::Of(*level->Root->Find("Canvas/Marker/Cross")).AnchoredPosition(); }
  // Turns false when the fade begins, while the marker is still partly visible.
  bool Shown() const { return marker->IsBlocking(); }

  // Held by pointer so a test can build a new level for each case. `apple` and `marker` point into
  // the level, so Scene must run again after it is replaced.
  std::unique_ptr<InputLevel> level = std::make_unique<InputLevel>();
  DragDropObject* apple = nullptr;
  UserMistakeMarker* marker = nullptr;
};

TEST_F(Reporters, TargetedMistakeOnAMissedDropFollowsItsFourRows) {
  struct Case {
    bool AutoReturn;
    bool OnBin;
    bool Marker;
    bool HomeAtOnce;
    bool HomeAfterMarker;
  };
  // Being on the bin decides the marker, and auto return decides whether the apple goes home.
  // Together they set the moment: with a marker the return waits for the fade, without one it is
  // immediate.
  const Case cases[] = {
      {true, true, true, false, true},
      {true, false, false, true, true},
      {false, true, true, false, false},
      {false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "auto return " << c.AutoReturn << ", on the bin " << c.OnBin);
    level = std::make_unique<InputLevel>();
    Scene(false);
    level->Add<DragDropTargetedMistake>(apple->Node(),
                                        {{"_dragDropObject", "Canvas/Full/Apple"},
                                         {"_mistakeTarget", {{"node", "Canvas/Full/Bin"}, {"type", "DragDropTarget"}}},
                                         {"_mistakeMarker", "Canvas/Marker/Logic"},
                                         {"_autoReturn", c.AutoReturn}});
    level->Play();
    // The basket and the bin both span x from 200 to 400, so (0, 500) is on neither.
    const Vector2 drop = c.OnBin ? Vector2{300, -300} : Vector2{0, 500};
    DropAppleAt(*level, drop);
    EXPECT_EQ(Shown(), c.Marker);
    if (c.Marker) {
      EXPECT_TRUE(Near(CrossAt(), drop + Vector2{20, 0}, 2.0f));  // under the finger
    }
    // Comparing the result with the flag also checks the rows where the apple must not be home.
    EXPECT_EQ(Near(AppleAt(), {-300, 0}, 1.0f), c.HomeAtOnce);
    // Just past the 0.5 s delay, so the fade has begun but not ended.
    level->World.RunFor(0.55);
    EXPECT_EQ(Near(AppleAt(), {-300, 0}, 1.0f), c.HomeAfterMarker);
  }
}

// Both places are in the apple's target list here, so each drop is accepted and only
// `_checkProperDrop` can turn one into a mistake.
TEST_F(Reporters, TargetedMistakeOnAProperDropReportsTheAcceptanceOnTheMistakeTargetOnly) {
  Scene(true);
  level->Add<DragDropTargetedMistake>(apple->Node(),
                                      {{"_dragDropObject", "Canvas/Full/Apple"},
                                       {"_mistakeTarget", {{"node", "Canvas/Full/Bin"}, {"type", "DragDropTarget"}}},
                                       {"_mistakeMarker", "Canvas/Marker/Logic"},
                                       {"_autoReturn", true},
                                       {"_checkProperDrop", true}});
  level->Play();
  DropAppleAt(*level, {300, 300});  // the basket: accepted, no mistake
  EXPECT_FALSE(Shown());
  // DropAppleAt presses at (-300, 0), so the apple has to be back there before the second drop.
  apple->Return();
  level->World.Frames(1);
  DropAppleAt(*level, {300, -300});  // the bin
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Near(CrossAt(), AppleAt(), 2.0f));  // on the picture
  EXPECT_FALSE(Near(AppleAt(), {-300, 0}, 1.0f));
  level->World.RunFor(0.55);
  EXPECT_TRUE(Near(AppleAt(), {-300, 0}, 1.0f));  // back once the marker fades
}

TEST_F(Reporters, MissedDropShowsTheMarkerUnderTheFingerAndReturnsWhenItFades) {
  Scene(false);
  level->Add<DragDropMistake>(
      apple->Node(),
      {{"_dragDropObject", "Canvas/Full/Apple"}, {"_mistakeMarker", "Canvas/Marker/Logic"}, {"_autoReturn", true}});
  level->Play();
  DropAppleAt(*level, {0, 500});
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Near(CrossAt(), {20, 500}, 2.0f));
  // The checks at 0.45 s and 0.55 s enclose the 0.5 s delay, which ties the return to the start of
  // the fade.
  level->World.RunFor(0.45);
  EXPECT_FALSE(Near(AppleAt(), {-300, 0}, 1.0f));
  level->World.RunFor(0.1);
  EXPECT_TRUE(Near(AppleAt(), {-300, 0}, 1.0f));
  apple->Node().GetComponent<DragDropMistake>()->SetEnabled(false);  // switched off: nothing reported
  // 1.15 s have now passed since the drop, more than the delay and fade together (1 s), so the
  // next drop starts with the marker hidden.
  level->World.RunFor(0.6);
  DropAppleAt(*level, {0, 500});
  EXPECT_FALSE(Shown());
}

TEST_F(Reporters, DelayedReleaseSendsThePictureBackAfterItsOwnDelay) {
  Scene(false);
  level->Add<DragDropMistakeDelayedRelease>(
      apple->Node(), {{"_delayBeforeRelease", 1.0}, {"_userMistakeMarker", "Canvas/Marker/Logic"}});
  level->Play();
  DropAppleAt(*level, {0, 500});
  EXPECT_TRUE(Shown());
  // 0.7 s is past the marker's 0.5 s but short of the release delay of 1 s; the later wait brings
  // it to 1.05 s. An apple that followed the marker would already be home here.
  level->World.RunFor(0.7);  // the marker is fading already
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Near(AppleAt(), {-300, 0}, 1.0f));
  level->World.RunFor(0.35);
  EXPECT_TRUE(Near(AppleAt(), {-300, 0}, 1.0f));
}

TEST_F(Reporters, ButtonAndStrokeReportersShowTheMarkerWhereTheySay) {
  Scene(false);
  Engine::SceneNode& wrong = level->Picture("Wrong", {-200, -500}, {200, 100});
  wrong.AddComponent<Engine::Button>();
  level->Add<ButtonClickMistake>(wrong, {{"_button", "Canvas/Full/Wrong"}, {"_mistakeMarker", "Canvas/Marker/Logic"}});
  Engine::SceneNode& pad = level->Node("Pad", {0, 0}, {10, 10});
  // The reporter's fields name no checker, yet it reacts to this one, so both are put on the same
  // node. The test raises the checker's events directly instead of drawing a stroke.
  auto& checker = pad.AddComponent<SwipeDrawChecker>();
  level->Add<SwipeDrawMistake>(pad, {{"_userMistakeMarker", "Canvas/Marker/Logic"}});
  level->Play();

  level->Driver.TapNode(wrong);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Near(CrossAt(), {-200, -500}, 1.0f));  // on the button
  // Outlasts the 0.5 s delay and 0.5 s fade, so what is shown next cannot be left over from the
  // button.
  level->World.RunFor(1.1);

  // Success is raised first, while the marker is hidden; after a mistake the marker would be
  // showing anyway.
  checker.OnSuccess.Raise();
  EXPECT_FALSE(Shown());
  checker.OnMistake.Raise();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Near(CrossAt(), {100, 200}, 1.0f));  // where the marker component's node is
}

TEST(TimedIcons, ShowForTheirPauseAboveTheirSiblingsAndRestartWhenSwitchedOnAgain) {
  for (const bool mistake : {true, false}) {
    SCOPED_TRACE(mistake ? "MistakeComponent" : "CheckIconComponent");
    InputLevel level;
    Engine::SceneNode& icon = level.Node("Icon", {0, 0});
    // Made after the icon, so the icon starts at sibling index 0 and has to move to reach 1.
    level.Node("Other", {0, 0});
    // Inactive before Play(), so the pause starts at the switch-on below and not with the level.
    icon.SetActive(false);
    if (mistake)
      level.Add<Vexalo::MistakeComponent>(icon, {{"_pause", 0.5}});
    else
      level.Add<Vexalo::CheckIconComponent>(icon, {{"_pause", 0.5}});
    level.Play();
    icon.SetActive(true);
    EXPECT_EQ(icon.SiblingIndex(), 1);  // drawn above "Other"
    level.World.RunFor(0.3);
    icon.SetActive(false);
    icon.SetActive(true);  // again while showing: a fresh half second
    // 0.65 s after the first switch-on, the original half second would be over; only a restarted
    // pause, now at 0.35 s, keeps the icon active. The next 0.2 s bring it to 0.55 s and hide it.
    level.World.RunFor(0.35);
    EXPECT_TRUE(icon.ActiveSelf());
    level.World.RunFor(0.2);
    EXPECT_FALSE(icon.ActiveSelf());
  }
}

}  // namespace
}  // namespace InputTesting
