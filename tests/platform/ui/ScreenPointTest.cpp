// Screen points: the camera's conversions, the world point on a rectangle's plane under a screen
// point (hits and misses), and the full-screen point formula of the drag components.
#include "platform/ui/Camera.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace Engine {
namespace {

using Testing::TestWorld;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The default 540 × 960 screen: 0.5 pixels per world unit.
class ScreenPointTest : public ::testing::Test {
 protected:
  ScreenPointTest() : screen(InstallUi(world)) {}

  Camera& MakeCamera(Vector3 position) {
    SceneNode& node = world.CreateNode("Camera");
    UiRect::Of(node).SetLocalPosition(position);
    return node.AddComponent<Camera>();
  }
  UiRect& MakeRect(Vector3 position, UiRect* parent = nullptr) {
    UiRect& rect = UiRect::Of(world.CreateNode("Rect", parent != nullptr ? &parent->Node() : nullptr));
    rect.SetLocalPosition(position);
    return rect;
  }

  TestWorld world;
  Screen& screen;
};

TEST_F(ScreenPointTest, CameraConvertsBetweenScreenPixelsAndWorldUnits) {
  const Camera& camera = MakeCamera({100, 50, -10});
  ASSERT_FLOAT_EQ(screen.ScaleFactor(), 0.5f);

  ExpectNear(camera.WorldToScreenPoint({100, 50, 0}), {270, 480, 10});     // the eye is the screen's centre
  ExpectNear(camera.WorldToScreenPoint({200, -50, -12}), {320, 430, -2});  // behind: negative depth
  ExpectNear(camera.ScreenToWorldPoint({0, 0, 10}), {100 - 540, 50 - 960, 0});
  ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint({-33, 71, 4})), {-33, 71, 4});

  const Ray ray = camera.ScreenPointToRay({540, 960});
  ExpectNear(ray.Origin, {640, 1010, -10});
  ExpectNear(ray.Direction, {0, 0, 1});

  // The camera follows its node, and the screen's scaling.
  UiRect::Of(camera.Node()).SetLocalPosition({0, 0, -10});
  screen.SetSize({1080, 1920});
  ExpectNear(camera.WorldToScreenPoint({100, 0, 0}), {640, 960, 10});
}

TEST_F(ScreenPointTest, ScreenPointLandsOnTheRectanglePlane) {
  const Camera& camera = MakeCamera({20, 0, -10});
  UiRect& parent = MakeRect({0, 0, 2});
  parent.SetLocalRotationZ(30);  // rotation about z keeps the plane
  UiRect& rect = MakeRect({40, 40, 3}, &parent);

  const std::optional<Vector3> hit = ScreenPointToWorldPointInRectangle(rect, {370, 500}, &camera);
  ASSERT_TRUE(hit.has_value());
  ExpectNear(*hit, {20 + 100 / 0.5f, 20 / 0.5f, 5});

  // Without a camera the view is that of a camera at the origin.
  const std::optional<Vector3> overlay = ScreenPointToWorldPointInRectangle(rect, {370, 500}, nullptr);
  ASSERT_TRUE(overlay.has_value());
  ExpectNear(*overlay, {200, 40, 5});

  const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, {370, 500}, nullptr);
  ASSERT_TRUE(local.has_value());
  ExpectNear(rect.TransformPoint(Vector3(*local)), *overlay);
}

TEST_F(ScreenPointTest, PlaneBehindTheCameraIsMissed) {
  const Camera& camera = MakeCamera({0, 0, -10});
  UiRect& behind = MakeRect({0, 0, -10.5f});
  EXPECT_FALSE(ScreenPointToWorldPointInRectangle(behind, {270, 480}, &camera).has_value());
  EXPECT_FALSE(ScreenPointToLocalPointInRectangle(behind, {270, 480}, &camera).has_value());
  EXPECT_FALSE(RectangleContainsScreenPoint(behind, {270, 480}, &camera));

  // A plane through the eye is still hit; the default view's eye is at z = −10 too.
  UiRect& atEye = MakeRect({0, 0, -10});
  EXPECT_TRUE(ScreenPointToWorldPointInRectangle(atEye, {270, 480}, &camera).has_value());
  EXPECT_TRUE(ScreenPointToWorldPointInRectangle(atEye, {270, 480}, nullptr).has_value());
  EXPECT_FALSE(ScreenPointToWorldPointInRectangle(behind, {270, 480}, nullptr).has_value());

  // Moving the camera back brings the plane into view.
  UiRect::Of(camera.Node()).SetLocalPosition({0, 0, -20});
  EXPECT_TRUE(ScreenPointToWorldPointInRectangle(behind, {270, 480}, &camera).has_value());
}

TEST_F(ScreenPointTest, ContainsTestsTheRotatedRectangleEdgesInclusive) {
  // A 100 × 20 bar turned upright: 20 wide, 100 tall on screen (in world units), centred on (0, 0).
  UiRect& bar = MakeRect({0, 0, 0});
  bar.SetSizeDelta({100, 20});
  bar.SetLocalRotationZ(90);
  auto screenOf = [&](float x, float y) { return Vector2{270 + x * 0.5f, 480 + y * 0.5f}; };

  EXPECT_TRUE(RectangleContainsScreenPoint(bar, screenOf(0, 45), nullptr));
  EXPECT_TRUE(RectangleContainsScreenPoint(bar, screenOf(10, 50), nullptr));  // the corner
  EXPECT_FALSE(RectangleContainsScreenPoint(bar, screenOf(45, 0), nullptr));
  EXPECT_FALSE(RectangleContainsScreenPoint(bar, screenOf(0, 52), nullptr));
}

struct FullScreenCase {
  const char* Name;
  Vector2 ScreenPosition;
  Vector2Int ScreenSize;
  Vector2 AnchorMin;
  Vector2 FullScreenSize;
  Vector2 Expected;
};

TEST_F(ScreenPointTest, FullScreenPointFollowsTheAnchorRelativeFormula) {
  const FullScreenCase cases[] = {
      {"centre of the screen, centre anchor", {270, 480}, {540, 960}, {0.5f, 0.5f}, {1080, 1920}, {0, 0}},
      {"top-right corner, centre anchor", {540, 960}, {540, 960}, {0.5f, 0.5f}, {1080, 1920}, {540, 960}},
      {"bottom-left anchor", {270, 480}, {540, 960}, {0, 0}, {1080, 1920}, {540, 960}},
      // x / width is a fraction: 100 / 540 of the width, not 0 by whole-number division.
      {"fractions of the screen", {100, 100}, {540, 960}, {0, 0}, {1080, 1920}, {200, 200}},
      {"odd sizes, anchor at the right",
       {250.5f, 10},
       {1001, 777},
       {1, 0.25f},
       {1080, 2000},
       {(250.5f / 1001 - 1) * 1080, (10.0f / 777 - 0.25f) * 2000}},
      {"only the anchor min counts", {0, 0}, {540, 960}, {0.2f, 0.4f}, {500, 1000}, {-100, -400}},
  };
  for (const FullScreenCase& c : cases) {
    SCOPED_TRACE(c.Name);
    UiRect& moved = UiRect::Of(world.CreateNode("Moved"));
    moved.SetAnchors(c.AnchorMin, {1, 1});
    const Vector2 point = FullScreenPoint(c.ScreenPosition, c.ScreenSize, moved, c.FullScreenSize);
    EXPECT_NEAR(point.x, c.Expected.x, 1e-3f);
    EXPECT_NEAR(point.y, c.Expected.y, 1e-3f);
    world.DestroyImmediate(moved.Node());
  }
}

TEST_F(ScreenPointTest, FullScreenPointStaysFiniteForAnEmptyScreen) {
  UiRect& moved = UiRect::Of(world.CreateNode("Moved"));
  const Vector2 point = FullScreenPoint({10, 10}, {0, 0}, moved, {1080, 1920});
  EXPECT_TRUE(std::isfinite(point.x));
  EXPECT_TRUE(std::isfinite(point.y));
}

}  // namespace
}  // namespace Engine
