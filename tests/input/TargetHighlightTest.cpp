// A drop or hover place that answers while something is dragged over it: the glow follows the same
// reach test as the drop (rectangle and circle places), and a hold shows how far it has come.
#include "input/DragDropCircleTarget.h"
#include "input/DragDropObject.h"
#include "input/DragDropRectTarget.h"
#include "input/DragHoverObject.h"
#include "input/TargetHighlight.h"
#include "platform/ui/Image.h"
#include "tests/input/InputLevel.h"

#include <gtest/gtest.h>

namespace InputTesting {
namespace {

using nlohmann::json;

// A place at (300, 0) of the given kind with a glow child, and a picture at (0, 0) to drag there.
struct HighlightLevel {
  // Builds and starts the whole scene, so a test can press and drag straight away. Components name
  // other nodes by path, so the paths below must match the node names and parents given here.
  explicit HighlightLevel(const std::string& targetKind) {
    Engine::SceneNode& place = level.Node("Place", {300, 0}, {200, 200});
    // Any name other than DragDropRectTarget gives the circle, whose range of 100 is half the side
    // of the 200 by 200 place.
    if (targetKind == "DragDropRectTarget")
      level.Add<DragDropRectTarget>(place, {{"_rectTransform", "Canvas/Full/Place"}});
    else
      level.Add<DragDropCircleTarget>(place, {{"_dropRange", 100}});
    Glow = &level.Node("Glow", {0, 0}, {220, 220}, &place);
    Engine::SceneNode& picture = level.Picture("Apple", {0, 0});
    Object = &level.Add<DragDropObject>(picture, {{"_fullScreenParent", "Canvas/Full"},
                                                  {"_rectTransform", "Canvas/Full/Apple"},
                                                  {"_targets", json::array({"Canvas/Full/Place"})}});
    Highlight = &level.Add<Vexalo::TargetHighlight>(place, {{"_target", "Canvas/Full/Place"},
                                                            {"_dragObjects", json::array({"Canvas/Full/Apple"})},
                                                            {"_highlight", "Canvas/Full/Place/Glow"}});
    level.Play();
  }
  Engine::Input& input() { return level.Driver.GetInput(); }
  // Moves the finger so that the picture, picked up at (0, 0), lies at `to`.
  void MoveTo(Vector2 to) {
    // The finger stays 20 to the right of the picture: for (290, 10) it goes to (310, 10). After a
    // press at the origin, MoveTo({0, 0}) therefore still moves the finger by 20, which is what
    // starts the drag.
    input().MoveTouch(0, ScreenAt(to + Vector2{20, 0}));
    level.World.Frames(1);
  }

  // Holds the scene that the pointers below refer into, so they are good only as long as this
  // object lives.
  InputLevel level;
  Engine::SceneNode* Glow = nullptr;
  DragDropObject* Object = nullptr;
  Vexalo::TargetHighlight* Highlight = nullptr;
};

TEST(TargetHighlight, ThePlaceGlowsOnlyWhileAPictureIsDraggedWithinItsReach) {
  for (const char* kind : {"DragDropRectTarget", "DragDropCircleTarget"}) {
    SCOPED_TRACE(kind);
    HighlightLevel scene(kind);
    EXPECT_FALSE(scene.Glow->ActiveSelf()) << "dark at the start";
    scene.input().PressTouch(0, ScreenAt({0, 0}));
    scene.level.World.Frames(1);
    scene.MoveTo({0, 0});  // past the threshold: dragged, far from the place
    // Without a running drag the next check for a dark glow would pass for the wrong reason, so
    // the test stops here.
    ASSERT_TRUE(scene.Object->Dragging());
    EXPECT_FALSE(scene.Glow->ActiveSelf());
    // 10 left of the centre and 10 above it, about 14 away: inside both the square and the circle.
    scene.MoveTo({290, 10});
    EXPECT_TRUE(scene.Glow->ActiveSelf()) << "over the place";
    scene.MoveTo({300, 400});
    EXPECT_FALSE(scene.Glow->ActiveSelf()) << "moved away";
    scene.MoveTo({300, 0});
    EXPECT_TRUE(scene.Glow->ActiveSelf());
    // Let go at the centre of the place, so distance cannot be what turns the glow off.
    scene.input().ReleaseTouch(0);
    scene.level.World.Frames(1);
    EXPECT_FALSE(scene.Glow->ActiveSelf()) << "dropped: no longer dragged";
  }
}

TEST(TargetHighlight, AHoldFillsItsBarOverTheHoverTimeAndEmptiesWhenThePictureLeaves) {
  InputLevel level;
  Engine::SceneNode& place = level.Node("Flower", {300, 0}, {200, 200});
  level.Add<DragDropRectTarget>(place, {{"_rectTransform", "Canvas/Full/Flower"}});
  Engine::SceneNode& glow = level.Node("Glow", {0, 0}, {220, 220}, &place);
  Engine::SceneNode& bar = level.Node("Bar", {0, -130}, {200, 20}, &place);
  Engine::SceneNode& fillNode = level.Node("Fill", {0, 0}, {200, 20}, &bar);
  auto& fill = fillNode.AddComponent<Engine::Image>();
  auto& bee = level.Add<DragHoverObject>(level.Picture("Bee", {0, 0}), {{"_fullScreenParent", "Canvas/Full"},
                                                                        {"_rectTransform", "Canvas/Full/Bee"},
                                                                        {"_target", "Canvas/Full/Flower"},
                                                                        {"_hoverDuration", 1.0}});
  level.Add<Vexalo::TargetHighlight>(place, {{"_target", "Canvas/Full/Flower"},
                                             {"_hoverObjects", json::array({"Canvas/Full/Bee"})},
                                             {"_highlight", "Canvas/Full/Flower/Glow"},
                                             {"_progress", "Canvas/Full/Flower/Bar"},
                                             {"_progressFill", "Canvas/Full/Flower/Bar/Fill"}});
  level.Play();
  int hovers = 0;
  const Engine::Connection countHovers = bee.OnHover.Add([&] { ++hovers; });
  Engine::Input& input = level.Driver.GetInput();
  auto moveTo = [&](Vector2 to) {
    input.MoveTouch(0, ScreenAt(to + Vector2{20, 0}));
    level.World.Frames(1);
  };

  input.PressTouch(0, ScreenAt({0, 0}));
  level.World.Frames(1);
  moveTo({0, 0});
  EXPECT_FALSE(bar.ActiveSelf());
  moveTo({300, 0});
  EXPECT_TRUE(glow.ActiveSelf());
  // Half of the 1.0 hover duration should fill half the bar; the tolerance leaves room for the
  // frame already run in moveTo and for whole-frame steps.
  level.World.RunFor(0.5);
  EXPECT_TRUE(bar.ActiveSelf());
  EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.05f);

  // 300 left and 400 up puts the bee 500 from the flower. The fill must be back at exactly 0, not
  // merely hidden with its bar.
  moveTo({0, 400});  // out of range: the hold starts over
  EXPECT_FALSE(glow.ActiveSelf());
  EXPECT_FALSE(bar.ActiveSelf());
  EXPECT_EQ(fill.FillAmount(), 0.0f);

  moveTo({300, 0});
  // A little over the full hold, to allow for frame steps. OnHover must be raised once although
  // the bee stays, and the fill must stop at 1 and not run on to 1.1.
  level.World.RunFor(1.1);
  EXPECT_EQ(hovers, 1);
  EXPECT_EQ(fill.FillAmount(), 1.0f) << "full once the hold is complete";
  EXPECT_TRUE(bar.ActiveSelf());
  // The bar of a completed hold stays on show until this release.
  input.ReleaseTouch(0);
  level.World.Frames(1);
  EXPECT_FALSE(bar.ActiveSelf());
  EXPECT_FALSE(glow.ActiveSelf());
}

}  // namespace
}  // namespace InputTesting
