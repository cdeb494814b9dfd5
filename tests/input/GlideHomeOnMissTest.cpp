// A picture that no place took slides home: eased over its duration, exactly home with its sibling
// index back at the end, and stopped where it is when the player picks it up again.
#include "input/DragDropObject.h"
#include "input/GlideHomeOnMiss.h"
#include "tests/input/InputLevel.h"

#include <gtest/gtest.h>

namespace InputTesting {
namespace {

using nlohmann::json;

// A picture at (0, 0) with no place to go, raised while dragged, sliding home in `duration`.
struct GlideLevel {
  explicit GlideLevel(float duration) {
    level.Picture("Other", {500, 500});
    Picture = &level.Picture("Apple", {0, 0});
    level.Picture("Last", {-500, 500});
    Object = &level.Add<DragDropObject>(*Picture, {{"_fullScreenParent", "Canvas/Full"},
                                                   {"_rectTransform", "Canvas/Full/Apple"},
                                                   {"_targets", json::array()},
                                                   {"_setLastSiblingOnDrag", true},
                                                   {"_disableAutoReturn", true}});
    level.Add<Vexalo::GlideHomeOnMiss>(*Picture, {{"_duration", duration}});
    countMisses = Object->MissedDrop.Add([this](DragDropObject&, const Engine::PointerEvent&) { ++Misses; });
    level.Play();
  }
  // Drags the picture from (0, 0) to `to` and lets go.
  void DropAt(Vector2 to) { level.Driver.Drag({ScreenAt({0, 0}), ScreenAt({20, 0}), ScreenAt(to + Vector2{20, 0})}); }
  Vector2 At() const { return InputLevel::At(*Picture); }

  InputLevel level;
  Engine::SceneNode* Picture = nullptr;
  DragDropObject* Object = nullptr;
  int Misses = 0;
  Engine::Connection countMisses;
};

TEST(GlideHomeOnMiss, AMissSlidesHomeEasedAndEndsExactlyThereWithItsPlaceAmongSiblings) {
  GlideLevel scene(0.2f);
  const int sibling = scene.Picture->SiblingIndex();
  scene.DropAt({400, -600});
  EXPECT_EQ(scene.Misses, 1);
  EXPECT_TRUE(Near(scene.At(), {400, -600}, 60.0f)) << "starts from where it was let go";
  scene.level.World.RunFor(0.1);
  const Vector2 halfway = scene.At();
  EXPECT_GT(halfway.Magnitude(), 1.0f) << "not home yet";
  const Vector2 released{400, -600};
  EXPECT_LT(halfway.Magnitude(), 0.5f * released.Magnitude()) << "eased: more than half the way in half the time";
  scene.level.World.RunFor(0.15);
  EXPECT_EQ(scene.At(), Vector2{});
  EXPECT_EQ(scene.Picture->SiblingIndex(), sibling);
}

TEST(GlideHomeOnMiss, PickingThePictureUpAgainStopsTheSlide) {
  GlideLevel scene(0.5f);
  scene.DropAt({400, -600});
  scene.level.World.RunFor(0.1);
  const Vector2 caught = scene.At();
  Engine::Input& input = scene.level.Driver.GetInput();
  input.PressTouch(0, ScreenAt(caught));
  scene.level.World.Frames(1);
  input.MoveTouch(0, ScreenAt(caught + Vector2{20, 0}));
  scene.level.World.Frames(1);
  ASSERT_TRUE(scene.Object->Dragging());
  const Vector2 held = scene.At();
  EXPECT_GT(held.Magnitude(), 100.0f) << "caught on the way";
  input.MoveTouch(0, ScreenAt(caught + Vector2{20, 200}));
  scene.level.World.RunFor(0.6);
  EXPECT_TRUE(Near(scene.At(), held + Vector2{0, 200}, 1.0f)) << "follows the finger, not the slide";
}

TEST(GlideHomeOnMiss, WithoutADurationThePictureIsHomeInTheFrameOfTheMiss) {
  GlideLevel scene(0.0f);
  scene.DropAt({400, -600});
  EXPECT_EQ(scene.At(), Vector2{});
}

}  // namespace
}  // namespace InputTesting
