// UiRect: anchored layout, the transform chain, world corners, reparenting and the
// dimensions-changed notification.
#include "platform/scene/Log.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace Engine {
namespace {

using Testing::TestWorld;

// An absolute bound on each component, not a relative one, so coordinates of a hundred or more
// leave little room for float rounding; a check that needs more passes its own tolerance.
constexpr float Tolerance = 1e-3f;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = Tolerance) {
  // Each component is compared on its own. A NaN makes its comparison false and so ends in the
  // failure below.
  if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
      std::abs(actual.z - expected.z) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = Tolerance) {
  return Near(Vector3(actual), Vector3(expected), tolerance);
}

::testing::AssertionResult CornersNear(const std::array<Vector3, 4>& actual, const std::array<Vector3, 4>& expected) {
  // The order GetLocalCorners and GetWorldCorners return, clockwise from the bottom left. Tests
  // that read a single corner rely on it, such as index 2 for the right edge.
  static const char* const names[] = {"bottom-left", "top-left", "top-right", "bottom-right"};
  for (int i = 0; i < 4; ++i)
    if (auto result = Near(actual[i], expected[i]); !result) return result << " at the " << names[i] << " corner";
  return ::testing::AssertionSuccess();
}

// The UI is installed in the constructor rather than in SetUp because the derived fixtures build
// their rects in member initialisers, which run after this constructor but before SetUp.
class UiRectTest : public ::testing::Test {
 protected:
  UiRectTest() { InstallUi(world); }

  // Without a parent the node goes to the top level, where the rect's size is just sizeDelta
  // whatever its anchors. The returned reference is good only while the node lives.
  UiRect& Make(const char* name, UiRect* parent = nullptr, Vector2 sizeDelta = {100.0f, 100.0f}) {
    UiRect& rect = UiRect::Of(world.CreateNode(name, parent != nullptr ? &parent->Node() : nullptr));
    rect.SetSizeDelta(sizeDelta);
    return rect;
  }

  TestWorld world;
};

TEST_F(UiRectTest, EveryNewNodeGetsARectAsItsLayout) {
  SceneNode& top = world.CreateNode("Top");
  SceneNode& child = top.CreateChild("Child");
  FunctionTemplate prefab("Prefab", [](SceneNode& root) { root.CreateChild("Inner"); });
  SceneNode& instance = world.Instantiate(prefab, &child);

  for (SceneNode* node : {&top, &child, &instance, instance.Find("Inner")}) {
    SCOPED_TRACE(node->Path());
    UiRect* rect = UiRect::Find(*node);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(node->LayoutComponent(), rect);
    // Of runs before the count below, so if it added a rect instead of returning the existing one,
    // the count would be 2.
    EXPECT_EQ(&UiRect::Of(*node), rect);
    EXPECT_EQ(node->GetComponents<UiRect>().size(), 1u);
  }
  EXPECT_EQ(UiRect::Find(world.Root()), nullptr);

  // A top-level node sees a zero-size parent at the origin.
  UiRect& rect = UiRect::Of(top);
  // Full-stretch anchors add the parent's span to the size. That span is 0 here, so Size stays at
  // the default size delta and the anchor point at the origin.
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetAnchoredPosition({3.0f, 4.0f});
  EXPECT_EQ(rect.Size(), UiRect::DefaultSizeDelta);
  EXPECT_EQ(rect.LocalPosition(), Vector3(3.0f, 4.0f, 0.0f));
  EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(rect.LocalScale(), Vector3::One());
}

// ---- Anchored layout ---------------------------------------------------------------------------------

struct AnchorCase {
  const char* Name;
  Vector2 ParentPivot;
  Vector2 AnchorMin;
  Vector2 AnchorMax;
  Vector2 Pivot;
  Vector2 AnchoredPosition;
  Vector2 LocalPosition;  // expected, in a 400 × 200 parent
};

// On each axis the anchor point is AnchorMin + (AnchorMax − AnchorMin) × Pivot, and the local
// position is parent size × (anchor point − parent pivot) + anchored position. With equal anchors
// the rect's own pivot drops out.
TEST_F(UiRectTest, AnchoredPositionIsMeasuredFromThePivotWeightedAnchorPoint) {
  // The last case in numbers: x is 400 × (0.25 − 1) + 1 = −299 and y is 200 × (0.75 − 0.25) + 2 =
  // 102. In the stretch on x, the pivot at 1 picks the right end of the anchors: 400 × (1 − 0.5) =
  // 200.
  const AnchorCase cases[] = {
      {"centre anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {10, 20}},
      {"bottom-left anchors, own pivot irrelevant", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 1}, {10, 20}, {-190, -80}},
      {"top-right anchors", {0.5f, 0.5f}, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -20}, {190, 80}},
      {"full stretch, centred pivot", {0.5f, 0.5f}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 5}, {5, 5}},
      {"full stretch, pivot bottom-left", {0.5f, 0.5f}, {0, 0}, {1, 1}, {0, 0}, {5, 5}, {-195, -95}},
      {"stretch on x, pivot right", {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {1, 0}, {0, 0}, {200, 0}},
      {"parent pivot bottom-left", {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
      {"off-centre parent pivot and anchors", {1, 0.25f}, {0.25f, 0.75f}, {0.25f, 0.75f}, {0, 0}, {1, 2}, {-299, 102}},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.Name);
    UiRect& parent = Make("Parent", nullptr, {400, 200});
    parent.SetPivot(c.ParentPivot);
    UiRect& rect = Make("Rect", &parent);
    rect.SetAnchors(c.AnchorMin, c.AnchorMax);
    rect.SetPivot(c.Pivot);
    rect.SetAnchoredPosition(c.AnchoredPosition);
    // Writes x and y back as they were read and changes only z. The write must solve for the
    // anchored position again and arrive at the same one, which the second check below confirms.
    rect.SetLocalPosition({rect.LocalPosition().x, rect.LocalPosition().y, 3.0f});

    EXPECT_TRUE(Near(rect.LocalPosition(), Vector3(c.LocalPosition, 3.0f)));
    EXPECT_TRUE(Near(rect.AnchoredPosition(), c.AnchoredPosition));

    // Moving the local position moves the anchored position by the same amount, and z on its own.
    rect.SetLocalPosition(Vector3(c.LocalPosition + Vector2{7, -3}, -1.0f));
    EXPECT_TRUE(Near(rect.AnchoredPosition(), c.AnchoredPosition + Vector2{7, -3}));
    EXPECT_FLOAT_EQ(rect.LocalPosition().z, -1.0f);
    world.DestroyImmediate(parent.Node());
  }
}

TEST_F(UiRectTest, ParentResizeKeepsAnchoredPositionAndMovesLocalPosition) {
  UiRect& parent = Make("Parent", nullptr, {400, 200});
  UiRect& corner = Make("Corner", &parent, {20, 20});
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetAnchoredPosition({-10, -10});
  ASSERT_TRUE(Near(corner.LocalPosition(), {190, 90, 0}));

  parent.SetSizeDelta({600, 300});
  EXPECT_TRUE(Near(corner.AnchoredPosition(), {-10, -10}));
  // Half of the new parent's size, less 10 on each axis: 300 − 10 and 150 − 10.
  EXPECT_TRUE(Near(corner.LocalPosition(), {290, 140, 0}));
  EXPECT_TRUE(Near(corner.WorldPosition(), {290, 140, 0}));

  // The parent's pivot moves its rectangle under the child's anchor too.
  parent.SetPivot({0, 0});
  // With the pivot at the parent's bottom-left corner the anchor lies the full 600 × 300 away, not
  // half of it: 600 − 10 and 300 − 10.
  EXPECT_TRUE(Near(corner.LocalPosition(), {590, 290, 0}));
}

struct SizeCase {
  const char* Name;
  Vector2 AnchorMin;
  Vector2 AnchorMax;
  Vector2 SizeDelta;
  Vector2 Size;  // expected, in a 400 × 200 parent
};

// On each axis the size is parent size × (AnchorMax − AnchorMin) + size delta. The middle half
// gives 400 × 0.5 + 10 = 210 wide and 200 × 1 − 200 = 0 high, so a negative delta may take a side
// down to nothing.
TEST_F(UiRectTest, StretchingAnchorsAddTheParentSpanToSizeDelta) {
  const SizeCase cases[] = {
      {"equal anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {100, 50}},
      {"full stretch", {0, 0}, {1, 1}, {0, 0}, {400, 200}},
      {"full stretch with margins", {0, 0}, {1, 1}, {-20, -10}, {380, 190}},
      {"middle half, minus the height", {0.25f, 0}, {0.75f, 1}, {10, -200}, {210, 0}},
      {"stretch on y only", {0.3f, 0}, {0.3f, 0.5f}, {40, 10}, {40, 110}},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    UiRect& parent = Make("Parent", nullptr, {400, 200});
    UiRect& rect = Make("Rect", &parent, c.SizeDelta);
    rect.SetAnchors(c.AnchorMin, c.AnchorMax);
    EXPECT_TRUE(Near(rect.Size(), c.Size));
    EXPECT_TRUE(Near(rect.SizeDelta(), c.SizeDelta));
    world.DestroyImmediate(parent.Node());
  }
}

TEST_F(UiRectTest, RectIsPlacedAroundThePivot) {
  UiRect& rect = Make("Rect", nullptr, {80, 40});
  rect.SetPivot({0.25f, 1.0f});
  // The rectangle is in the rect's own space with the pivot at (0, 0): x starts at −0.25 × 80 =
  // −20 and y at −1 × 40 = −40. A pivot of 1 on y puts the whole rect below the origin.
  const Rect r = rect.GetRect();
  EXPECT_FLOAT_EQ(r.x, -20.0f);
  EXPECT_FLOAT_EQ(r.y, -40.0f);
  EXPECT_FLOAT_EQ(r.XMax(), 60.0f);
  EXPECT_FLOAT_EQ(r.YMax(), 0.0f);
  EXPECT_TRUE(r.Contains({60.0f, 0.0f}));  // edges are inside
  EXPECT_FALSE(r.Contains({60.01f, 0.0f}));
}

TEST_F(UiRectTest, SizeHelpersSolveForSizeDeltaAndAnchoredPosition) {
  UiRect& parent = Make("Parent", nullptr, {400, 200});
  UiRect& rect = Make("Rect", &parent);
  rect.SetAnchors({0.25f, 0}, {0.75f, 1});

  // Keeps the anchors, which span 200 on this axis, and solves the size rule for the delta: 150 −
  // 200 = −50. The other axis keeps its delta of 100 and so its 300 units.
  rect.SetSizeWithCurrentAnchors(Axis::Horizontal, 150);
  EXPECT_TRUE(Near(rect.SizeDelta(), {-50, 100}));
  EXPECT_TRUE(Near(rect.Size(), {150, 300}));

  // 30 units in from the parent's right edge, 60 wide: the right edge lands at 200 − 30.
  rect.SetPivot({0.5f, 0.5f});
  // Moves both anchors of this axis onto the named edge, so the span becomes 0 and the size no
  // longer depends on the parent's width. The y anchors keep stretching from 0 to 1.
  rect.SetInsetAndSizeFromParentEdge(Edge::Right, 30, 60);
  EXPECT_EQ(rect.AnchorMin(), (Vector2{1, 0}));
  EXPECT_EQ(rect.AnchorMax(), (Vector2{1, 1}));
  EXPECT_FLOAT_EQ(rect.Size().x, 60.0f);
  EXPECT_FLOAT_EQ(rect.GetWorldCorners()[2].x, 170.0f);
  EXPECT_FLOAT_EQ(rect.Size().y, 300.0f);  // the vertical axis is untouched

  rect.SetInsetAndSizeFromParentEdge(Edge::Bottom, 10, 20);
  EXPECT_FLOAT_EQ(rect.GetWorldCorners()[0].y, -90.0f);
  EXPECT_FLOAT_EQ(rect.GetWorldCorners()[1].y, -70.0f);
}

// ---- Transform and corners ---------------------------------------------------------------------------

TEST_F(UiRectTest, WorldCornersOfARotatedScaledRect) {
  UiRect& rect = Make("Rect", nullptr, {100, 50});
  rect.SetLocalPosition({10, 20, 0});
  rect.SetLocalRotationZ(90);
  // The scale differs between the axes so that its order matters: it comes before the rotation.
  // The corner (−50, −25) scales to (−100, −25), a quarter turn takes it to (25, −100), and the
  // move ends at (35, −80).
  rect.SetLocalScale({2, 1, 1});

  EXPECT_TRUE(CornersNear(rect.GetLocalCorners(), {{{-50, -25, 0}, {-50, 25, 0}, {50, 25, 0}, {50, -25, 0}}}));
  // Scaled to 200 × 50, turned a quarter counter-clockwise, then moved.
  EXPECT_TRUE(CornersNear(rect.GetWorldCorners(), {{{35, -80, 0}, {-15, -80, 0}, {-15, 120, 0}, {35, 120, 0}}}));
}

TEST_F(UiRectTest, WorldCornersComposeThroughNestedTransforms) {
  UiRect& parent = Make("Parent", nullptr, {10, 10});
  parent.SetLocalPosition({100, 0, 0});
  parent.SetLocalRotationZ(90);
  parent.SetLocalScale({2, 2, 1});
  UiRect& child = Make("Child", &parent, {40, 20});
  // With the pivot at the bottom left, the child's local position is its first corner: (10, 0) is
  // doubled and turned by the parent to (0, 20), then moved to (100, 20).
  child.SetPivot({0, 0});
  child.SetLocalPosition({10, 0, 0});
  child.SetLocalRotationZ(-90);
  child.SetLocalScale({1, 0.5f, 1});

  // The child's 40 × 10 box is turned back square by the parent and doubled: 80 × 20 at (100, 20).
  EXPECT_TRUE(CornersNear(child.GetWorldCorners(), {{{100, 20, 0}, {100, 40, 0}, {180, 40, 0}, {180, 20, 0}}}));
  EXPECT_TRUE(Near(child.WorldPosition(), {100, 20, 0}));
  EXPECT_FLOAT_EQ(child.WorldRotationZ(), 0.0f);
  EXPECT_TRUE(Near(child.LossyScale(), {2, 1, 1}));

  const Vector3 local{3, -4, 5};
  EXPECT_TRUE(Near(child.InverseTransformPoint(child.TransformPoint(local)), local));
  // A vector takes the rotation and scale but not the position; as a point, (1, 0, 0) would land
  // at (102, 20, 0).
  EXPECT_TRUE(Near(child.TransformVector({1, 0, 0}), {2, 0, 0}));
}

TEST_F(UiRectTest, InverseTransformFollowsEveryChangeAboveAndHere) {
  UiRect& grandparent = Make("Grandparent");
  UiRect& parent = Make("Parent", &grandparent);
  UiRect& other = Make("Other");
  other.SetLocalPosition({-30, 70, 0});
  other.SetLocalRotationZ(45);
  UiRect& child = Make("Child", &parent);
  const struct {
    const char* Name;
    std::function<void()> Change;
  } steps[] = {
      {"the grandparent moves",
       [&] {
         grandparent.SetLocalPosition({40, -10, 2});
       }},
      {"the parent turns", [&] { parent.SetLocalRotationZ(30); }},
      {"the grandparent scales",
       [&] {
         grandparent.SetLocalScale({2, 0.5f, 1});
       }},
      {"the child moves",
       [&] {
         child.SetLocalPosition({5, 6, 0});
       }},
      {"the child turns and scales",
       [&] {
         child.SetLocalRotationZ(-75);
         child.SetLocalScale({3, 3, 1});
       }},
      {"the child moves under another parent", [&] { child.SetParent(&other.Node(), ParentMode::KeepLocal); }},
      {"its new parent moves",
       [&] {
         other.SetLocalPosition({12, 0, 0});
       }},
  };
  const Vector3 local{7, -3, 0};
  // The steps build on one another and are not undone. An inverse is asked for before each change,
  // so one left over from then would no longer undo the new transform.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Name);
    (void)child.InverseTransformPoint({1, 2, 0});  // the inverse of the transform before the change
    step.Change();
    EXPECT_TRUE(Near(child.InverseTransformPoint(child.TransformPoint(local)), local));
    EXPECT_TRUE(Near(child.TransformPoint(child.InverseTransformPoint({100, -50, 0})), {100, -50, 0}, 1e-2f));
  }
}

TEST_F(UiRectTest, WorldSettersGoThroughTheParentTransform) {
  UiRect& parent = Make("Parent");
  parent.SetLocalPosition({50, -20, 4});
  parent.SetLocalRotationZ(30);
  parent.SetLocalScale({2, 2, 2});
  UiRect& child = Make("Child", &parent);

  child.SetWorldPosition({-7, 13, 1});
  EXPECT_TRUE(Near(child.WorldPosition(), {-7, 13, 1}));
  // Ties the stored local position to the world one through the parent, so the setter cannot pass
  // by merely returning what it was given.
  EXPECT_TRUE(Near(parent.TransformPoint(child.LocalPosition()), {-7, 13, 1}));

  child.SetWorldRotationZ(10);
  EXPECT_NEAR(child.WorldRotationZ(), 10.0f, 1e-4f);
  // The local angle is 10 − 30 = −20, reported in the range from 0 to 360 as 340.
  EXPECT_NEAR(child.LocalEulerAngles().z, 340.0f, 1e-4f);

  // Rotation about x and y is data only: it leaves the corners alone.
  const auto corners = child.GetWorldCorners();
  child.SetLocalEulerAngles({45, 60, child.LocalEulerAngles().z});
  EXPECT_TRUE(CornersNear(child.GetWorldCorners(), corners));
  EXPECT_EQ(child.LocalEulerAngles().x, 45.0f);
}

TEST_F(UiRectTest, CachedWorldTransformFollowsEveryChangeAbove) {
  UiRect& top = Make("Top", nullptr, {300, 300});
  UiRect& middle = Make("Middle", &top, {100, 80});
  UiRect& leaf = Make("Leaf", &middle, {10, 10});
  leaf.SetAnchors({1, 1}, {1, 1});
  leaf.SetAnchoredPosition({-5, -5});
  UiRect& other = Make("Other", nullptr, {50, 50});
  other.SetLocalPosition({1000, 0, 0});

  // The oracle composes the local matrices afresh, with no cache involved.
  auto expected = [&]() {
    // Matrices apply from right to left, so the leaf's own comes first and each ancestor is
    // multiplied on from the left, out to the top-level rect.
    AffineMatrix m = AffineMatrix::TRS(leaf.LocalPosition(), leaf.LocalEulerAngles().z, leaf.LocalScale());
    for (UiRect* r = leaf.ParentRect(); r != nullptr; r = r->ParentRect())
      m = AffineMatrix::TRS(r->LocalPosition(), r->LocalEulerAngles().z, r->LocalScale()) * m;
    return m.MultiplyPoint({});
  };
  struct Step {
    const char* Name;
    std::function<void()> Change;
  };
  const Step steps[] = {
      {"move the top",
       [&] {
         top.SetLocalPosition({30, 40, 1});
       }},
      {"turn the top", [&] { top.SetLocalRotationZ(45); }},
      {"scale the middle",
       [&] {
         middle.SetLocalScale({2, 3, 1});
       }},
      {"read the middle only, then move the top",
       [&] {
         (void)middle.WorldPosition();
         top.SetAnchoredPosition({-60, 0});
       }},
      {"resize the middle",
       [&] {
         // Only the middle is written, yet the leaf hangs on its top-right corner, so the leaf's
         // local position shifts from (45, 35) to (95, 15) and its world position with it.
         middle.SetSizeDelta({200, 40});
       }},
      {"move the middle's pivot",
       [&] {
         middle.SetPivot({0, 1});
       }},
      {"stretch the middle",
       [&] {
         middle.SetAnchors({0, 0}, {1, 1});
       }},
      {"resize the top (the middle stretches)",
       [&] {
         // The middle's size goes from 500 × 340 to 700 × 140 without a write to it, and the
         // leaf's local x from 495 to 695.
         top.SetSizeDelta({500, 100});
       }},
      {"reparent the middle, keeping local values", [&] { middle.SetParent(&other.Node(), ParentMode::KeepLocal); }},
      {"move the new parent",
       [&] {
         other.SetLocalPosition({-1000, 5, 0});
       }},
  };
  ASSERT_TRUE(Near(leaf.WorldPosition(), expected()));
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Name);
    step.Change();
    EXPECT_TRUE(Near(leaf.WorldPosition(), expected()));
  }
}

// ---- Reparenting -------------------------------------------------------------------------------------

class UiRectParentingTest : public UiRectTest {
 protected:
  // Both parents scale x and y alike. With unequal scales a turned child would be skewed, and no
  // local position, rotation and scale under the other parent could give the same corners.
  UiRectParentingTest() {
    from.SetLocalPosition({120, -40, 2});
    from.SetLocalRotationZ(30);
    from.SetLocalScale({2, 2, 1});
    to.SetPivot({0, 0});
    to.SetLocalPosition({-300, 75, -1});
    to.SetLocalRotationZ(-45);
    to.SetLocalScale({0.5f, 0.5f, 1});
    moved.SetPivot({0.2f, 0.7f});
    moved.SetAnchors({1, 0}, {1, 0});
    moved.SetAnchoredPosition({-15, 25});
    moved.SetLocalRotationZ(10);
    moved.SetLocalScale({1, 3, 1});
  }

  UiRect& from = Make("From", nullptr, {200, 100});
  UiRect& to = Make("To", nullptr, {60, 500});
  UiRect& moved = Make("Moved", &from, {40, 30});
};

TEST_F(UiRectParentingTest, SetParentKeepingWorldPositionKeepsCorners) {
  const auto corners = moved.GetWorldCorners();
  const float rotation = moved.WorldRotationZ();

  moved.SetParent(&to.Node(), ParentMode::KeepWorldPosition);
  ASSERT_EQ(moved.Node().Parent(), &to.Node());
  EXPECT_TRUE(CornersNear(moved.GetWorldCorners(), corners));
  EXPECT_NEAR(moved.WorldRotationZ(), rotation, 1e-3f);
  EXPECT_TRUE(Near(moved.LocalScale(), {4, 12, 1}));  // 2 × (1, 3) over the new parent's 0.5
  // The anchors coincide, so the size does not depend on the parent and the delta stays; the local
  // scale takes up the difference between the parents' scales.
  EXPECT_TRUE(Near(moved.SizeDelta(), {40, 30}));

  moved.SetParent(nullptr, ParentMode::KeepWorldPosition);
  ASSERT_EQ(moved.Node().Parent(), &world.Root());
  EXPECT_TRUE(CornersNear(moved.GetWorldCorners(), corners));
  EXPECT_TRUE(Near(moved.LocalPosition(), moved.WorldPosition()));
}

TEST_F(UiRectParentingTest, SetParentKeepingLocalValuesMovesWithTheNewParent) {
  const Vector3 corner = moved.GetWorldCorners()[0];
  moved.SetParent(&to.Node(), ParentMode::KeepLocal);

  EXPECT_TRUE(Near(moved.AnchoredPosition(), {-15, 25}));
  EXPECT_FLOAT_EQ(moved.LocalEulerAngles().z, 10.0f);
  EXPECT_EQ(moved.LocalScale(), Vector3(1, 3, 1));
  // The anchor (1, 0) of the new parent: its bottom-right corner, where the pivot sits at (−15, 25).
  EXPECT_TRUE(Near(moved.LocalPosition(), {60 - 15, 25, 0}));
  EXPECT_TRUE(Near(moved.WorldPosition(), to.TransformPoint({45, 25, 0})));
  EXPECT_FALSE(Near(moved.GetWorldCorners()[0], corner));
}

TEST_F(UiRectParentingTest, RefusedSetParentChangesNothing) {
  UiRect& below = Make("Below", &moved);
  const auto corners = moved.GetWorldCorners();
  const Vector2 anchored = moved.AnchoredPosition();
  LogCapture log;
  // The new parent is the rect's own child, which would close the tree into a loop. The request is
  // refused with one logged error.
  moved.SetParent(&below.Node(), ParentMode::KeepWorldPosition);

  EXPECT_EQ(moved.Node().Parent(), &from.Node());
  EXPECT_EQ(log.Errors().size(), 1u);
  // Compared exactly: a refused move must not even recompute the position and bring in rounding.
  EXPECT_EQ(moved.AnchoredPosition(), anchored);
  EXPECT_TRUE(CornersNear(moved.GetWorldCorners(), corners));
}

// ---- Dimensions-changed notification -----------------------------------------------------------------

// A parent with a stretching child (itself with a stretching and a fixed child), a fixed-size child
// (with a stretching child) and a child that stretches horizontally only.
class UiRectDimensionsTest : public UiRectTest {
 protected:
  // Anchors are set before the listeners are connected, so these size changes leave no trace in
  // the journal. Each listener appends its rect's name, which makes the journal a record of both
  // who fired and in what order.
  UiRectDimensionsTest() {
    stretch.SetAnchors({0, 0}, {1, 1});
    stretchInner.SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
    underFixed.SetAnchors({0, 0}, {1, 1});
    wide.SetAnchors({0, 0.5f}, {1, 0.5f});
    for (UiRect* rect : {&parent, &stretch, &stretchInner, &stretchFixed, &fixed, &underFixed, &wide}) {
      kept.push_back(rect->OnDimensionsChanged.Add([this, rect] { journal += rect->Node().Name() + " "; }));
    }
    kept.push_back(parent.OnDimensionsChanged.Add([this] { sizeSeenByParentListener = stretchInner.Size(); }));
  }

  UiRect& parent = Make("parent", nullptr, {400, 200});
  UiRect& stretch = Make("stretch", &parent, {-20, -20});
  UiRect& stretchInner = Make("stretchInner", &stretch, {0, 0});
  UiRect& stretchFixed = Make("stretchFixed", &stretch, {10, 10});
  UiRect& fixed = Make("fixed", &parent, {50, 50});
  UiRect& underFixed = Make("underFixed", &fixed, {0, 0});
  UiRect& wide = Make("wide", &parent, {0, 30});
  std::string journal;
  Vector2 sizeSeenByParentListener;
  Connections kept;
};

TEST_F(UiRectDimensionsTest, FiresOnRealChangesOnly) {
  parent.SetSizeDelta({400, 200});
  parent.SetAnchoredPosition({50, 50});
  parent.SetPivot({0, 0});
  parent.SetLocalRotationZ(30);
  parent.SetLocalScale({2, 2, 2});
  stretch.SetAnchoredPosition({5, 5});
  EXPECT_EQ(journal, "");

  // The width falls from 380 to 360, so stretchInner follows; stretchFixed does not stretch, keeps
  // its 10 × 10 and stays silent.
  stretch.SetSizeDelta({-40, -20});
  EXPECT_EQ(journal, "stretch stretchInner ");
  journal.clear();
  fixed.SetAnchors({0.2f, 0.2f}, {0.2f, 0.2f});  // still a point: same size
  EXPECT_EQ(journal, "");
  fixed.SetAnchors({0.2f, 0.2f}, {0.3f, 0.2f});
  EXPECT_EQ(journal, "fixed underFixed ");
}

TEST_F(UiRectDimensionsTest, PropagatesToStretchingChildrenOnly) {
  parent.SetSizeDelta({500, 200});
  // Parents first; "wide" stretches horizontally and the width changed.
  EXPECT_EQ(journal, "parent stretch stretchInner wide ");
  // stretch is 500 − 20 by 200 − 20, and its child's anchors cover 0.8 of each side: 384 × 144.
  EXPECT_TRUE(Near(stretchInner.Size(), {0.8f * 480, 0.8f * 180}));
  // Every size of the change was updated before the first listener ran.
  journal.clear();
  parent.SetSizeDelta({500, 300});
  EXPECT_EQ(journal, "parent stretch stretchInner ");  // "wide" keeps its height
  EXPECT_TRUE(Near(sizeSeenByParentListener, {0.8f * 480, 0.8f * 280}));
}

TEST_F(UiRectDimensionsTest, ReparentingReevaluatesTheSize) {
  UiRect& small = Make("small", nullptr, {40, 40});
  // Keeping the world position does not keep the size of a stretching rect: it becomes 40 − 20 on
  // each side, and its stretching child fires after it.
  stretch.SetParent(&small.Node(), ParentMode::KeepWorldPosition);
  EXPECT_EQ(journal, "stretch stretchInner ");
  EXPECT_TRUE(Near(stretch.Size(), {20, 20}));

  journal.clear();
  fixed.SetParent(&small.Node(), ParentMode::KeepLocal);
  EXPECT_EQ(journal, "");
  EXPECT_TRUE(Near(underFixed.Size(), {50, 50}));
}

}  // namespace
}  // namespace Engine
