// Line renderers, their baked meshes and the mesh renderer's bounds: the strip's shape, widths and
// colours along the line, local and world space, baking into a node's space, layers, and reading
// the components from content.
#include "platform/content/ContentLibrary.h"
#include "platform/content/SceneTypes.h"
#include "platform/scene/Layers.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/MeshFilter.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Engine;
using namespace Engine::Testing;

namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  // A NaN coordinate makes the distance NaN and this comparison false, so broken vertices fail
  // instead of slipping through.
  if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// One line on one node, plus a mesh that the tests hand to the line to be filled. The references
// rely on world being declared first.
class LineFixture : public ::testing::Test {
 protected:
  LineFixture() : node(world.CreateNode("Line")), line(node.AddComponent<LineRenderer>()) {}

  // Replaces the line's points. Starting from a count of 0 drops the old ones, and the count grows
  // before each write because SetPosition ignores an index outside the line.
  void Points(std::initializer_list<Vector3> points) {
    line.SetPositionCount(0);
    for (const Vector3 p : points) {
      line.SetPositionCount(line.PositionCount() + 1);
      line.SetPosition(line.PositionCount() - 1, p);
    }
  }

  TestWorld world;
  SceneNode& node;
  LineRenderer& line;
  Mesh mesh;
};

TEST_F(LineFixture, FewerThanTwoPointsMakeNoTriangles) {
  // A strip needs a segment to span, so a lone point gives no vertices either.
  for (int count : {0, 1}) {
    line.SetPositionCount(count);
    line.BuildWorldMesh(mesh);
    EXPECT_TRUE(mesh.Vertices.empty() && mesh.Triangles.empty()) << count << " points";
  }
}

TEST_F(LineFixture, StripIsWidenedAcrossTheLineWithWidthsAndColoursAlongItsLength) {
  line.SetStartWidth(2);
  line.SetEndWidth(6);
  line.SetStartColor({1, 0, 0, 1});
  line.SetEndColor({0, 0, 1, 1});
  Points({{0, 0, -10}, {10, 0, -10}, {40, 0, -10}});
  line.BuildWorldMesh(mesh);
  ASSERT_TRUE(mesh.IsWellFormed());
  // Two vertices per point make 6; two segments of two triangles with three indices each make 12.
  ASSERT_EQ(mesh.Vertices.size(), 6u);
  EXPECT_EQ(mesh.Triangles.size(), 12u);
  // Width 2 at the start, 3 a quarter of the way along, 6 at the end; the points keep their z.
  EXPECT_TRUE(Near(mesh.Vertices[0], {0, -1, -10}));
  EXPECT_TRUE(Near(mesh.Vertices[1], {0, 1, -10}));
  EXPECT_TRUE(Near(mesh.Vertices[2], {10, -1.5f, -10}));
  EXPECT_TRUE(Near(mesh.Vertices[3], {10, 1.5f, -10}));
  EXPECT_TRUE(Near(mesh.Vertices[5], {40, 3, -10}));
  // The same quarter blends the colours: 0.75 of the red start and 0.25 of the blue end.
  EXPECT_EQ(mesh.Colors[2], (Color{0.75f, 0, 0.25f, 1}));
  // Vertex 4 belongs to the last point, and u runs along the line to 1 there.
  EXPECT_FLOAT_EQ(mesh.Uvs[4].x, 1.0f);
  const Bounds bounds = mesh.GetBounds();
  // The wide end sets the height of the bounds: half of 6 on either side.
  EXPECT_TRUE(Near(bounds.Min, {0, -3, -10}));
  EXPECT_TRUE(Near(bounds.Max, {40, 3, -10}));
}

TEST_F(LineFixture, CornersAndRepeatedPointsStayFinite) {
  // A right angle, a point recorded twice (a drag step that did not move) and a stroke that goes
  // back on itself: every vertex is a number and stays within the half width of its point.
  line.SetStartWidth(4);
  // Equal widths at both ends give one half width, 2, for the whole line, so the loop below can
  // check a single distance.
  line.SetEndWidth(4);
  Points({{0, 0}, {0, 0}, {10, 0}, {10, 10}, {10, 10}, {10, 0}});
  line.BuildWorldMesh(mesh);
  ASSERT_EQ(mesh.Vertices.size(), 12u);
  for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
    const Vector3 v = mesh.Vertices[i];
    ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << "vertex " << i;
    // i / 2 turns a vertex index back into its point. A pointed join at the corner would reach
    // farther than 2 and fail here.
    EXPECT_NEAR(Vector3::Distance(v, line.GetPosition(static_cast<int>(i / 2))), 2.0f, 1e-4f) << "vertex " << i;
  }
  // The repeated first point takes the direction of the first segment.
  EXPECT_TRUE(Near(mesh.Vertices[0], {0, -2, 0}));
  // All points on one spot: widened along y, no division by zero.
  Points({{5, 5}, {5, 5}});
  line.BuildWorldMesh(mesh);
  // With no direction to follow, the odd vertex goes up by half the width: 5 + 2 = 7.
  EXPECT_TRUE(Near(mesh.Vertices[1], {5, 7, 0}));
}

TEST_F(LineFixture, LocalSpacePointsFollowTheNodeAndBakingWithTheTransformGivesLocalVertices) {
  UiRect& rect = UiRect::Of(node);
  rect.SetLocalPosition({100, 50, 0});
  // A scale other than 1 shows whether the width is scaled along with the points.
  rect.SetLocalScale({2, 2, 1});
  Points({{0, 0}, {10, 0}});

  line.SetUseWorldSpace(false);
  line.BuildWorldMesh(mesh);
  // The point (0, 0) lands on the node at (100, 50) and the default width 1 takes off 0.5, not
  // scaled by 2. The second point lands at 100 + 10 · 2 = 120.
  EXPECT_TRUE(Near(mesh.Vertices[0], {100, 49.5f, 0})) << "points through the node, width in world units";
  EXPECT_TRUE(Near(mesh.Vertices[3], {120, 50.5f, 0}));

  // A world-space line baked with the transform, put on a node placed like the line's, draws where
  // the line is.
  line.SetUseWorldSpace(true);
  // Kept apart from the fixture's mesh, which the bakes below overwrite.
  Mesh drawn;
  line.BuildWorldMesh(drawn);
  line.BakeMesh(mesh, nullptr, true);
  ASSERT_EQ(mesh.Vertices.size(), drawn.Vertices.size());
  // Baking with the transform undoes the node's placement, so sending the vertices through the
  // node must give back the drawn ones.
  for (std::size_t i = 0; i < mesh.Vertices.size(); ++i)
    EXPECT_TRUE(Near(rect.TransformPoint(mesh.Vertices[i]), drawn.Vertices[i])) << "vertex " << i;
  // Without the transform the vertices stay as drawn, in world space.
  line.BakeMesh(mesh, nullptr, false);
  EXPECT_TRUE(Near(mesh.Vertices[0], drawn.Vertices[0]));
}

TEST_F(LineFixture, PositionsOutsideTheLineAreIgnored) {
  line.SetPositionCount(2);
  // With two points the valid indices are 0 and 1, so this is one past the end.
  line.SetPosition(2, {9, 9});
  line.SetPosition(-1, {9, 9});
  // Reading outside the line gives a zero vector rather than failing.
  EXPECT_EQ(line.GetPosition(5), Vector3{});
  line.SetPositionCount(-3);
  EXPECT_EQ(line.PositionCount(), 0);
}

TEST(MeshRenderer, WorldBoundsAreTheMeshThroughTheNode) {
  TestWorld world;
  SceneNode& node = world.CreateNode("Mesh");
  MeshRenderer& renderer = node.AddComponent<MeshRenderer>();
  // Without a mesh the bounds are marked empty, which differs from a box of zero size at the
  // origin.
  EXPECT_TRUE(renderer.WorldBounds().Empty) << "no filter";
  auto mesh = std::make_shared<Mesh>();
  // Two vertices and no triangles are enough, as the bounds come from the vertices alone.
  mesh->Vertices = {{-1, -2, 0}, {3, 4, 0}};
  node.AddComponent<MeshFilter>().SetMesh(mesh);
  UiRect::Of(node).SetLocalPosition({10, 20, 0});
  const Bounds bounds = renderer.WorldBounds();
  // The node's position is added to both corners: (-1, -2) + (10, 20) = (9, 18) and (3, 4) + (10,
  // 20) = (13, 24).
  EXPECT_TRUE(Near(bounds.Min, {9, 18, 0}));
  EXPECT_TRUE(Near(bounds.Max, {13, 24, 0}));
  EXPECT_TRUE(Near(bounds.Center(), {11, 21, 0}));
}

TEST(Mesh, IsWellFormedOnlyWhenEveryIndexAndAttributeIsThere) {
  Mesh mesh;
  mesh.Vertices = {{0, 0}, {1, 0}, {0, 1}};
  mesh.Colors.assign(3, Color::White());
  mesh.Uvs.assign(3, Vector2{});
  mesh.Triangles = {0, 1, 2};
  EXPECT_TRUE(mesh.IsWellFormed());
  // Three vertices allow the indices 0 to 2.
  mesh.Triangles = {0, 1, 3};
  EXPECT_FALSE(mesh.IsWellFormed()) << "index past the vertices";
  mesh.Triangles = {0, 1};
  EXPECT_FALSE(mesh.IsWellFormed()) << "not whole triangles";
  // Restores valid triangles, so the missing colour is the only fault left to find.
  mesh.Triangles = {0, 1, 2};
  mesh.Colors.pop_back();
  EXPECT_FALSE(mesh.IsWellFormed()) << "a vertex without a colour";
}

TEST(Layers, NamesAndNumbersMatchAndNodesStartOnDefault) {
  for (const char* name : {"Default", "TransparentFX", "Ignore Raycast", "Water", "UI"})
    EXPECT_EQ(Layers::LayerToName(Layers::NameToLayer(name)), name);
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
  // -1 means unknown, and SetLayer ignores it, so a misspelt name leaves a node's layer as it was.
  EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
  TestWorld world;
  SceneNode& node = world.CreateNode("Node");
  EXPECT_EQ(node.Layer(), Layers::Default);
  node.SetLayer(Layers::NameToLayer("UI"));
  EXPECT_EQ(node.Layer(), Layers::Ui);
  node.SetLayer(-1);
  // Count is one past the last valid layer.
  node.SetLayer(Layers::Count);
  EXPECT_EQ(node.Layer(), Layers::Ui) << "out-of-range layers are ignored";
}

TEST(LineContent, LineAndMeshRenderersAndLayersReadFromContentAndBadValuesAreErrors) {
  Registry registry;
  // Scene and UI types go into the registry before any load, since content names its components by
  // type.
  RegisterSceneTypes(registry);
  RegisterUiTypes(registry);
  ContentLibrary library("content", registry);
  TestWorld world;
  // SetFileText supplies the content under a file name, so the test needs no files on disk.
  library.SetFileText("good.json", R"({"root": {"layer": "UI", "components": [
      {"type": "LineRenderer", "_positions": [[0, 0, -10], [5, 5, -10]], "_useWorldSpace": false,
       "_alignment": "TransformZ", "_startWidth": 20, "_endWidth": 10, "_startColor": "#000000",
       "_endColor": "#FF0000"},
      {"type": "MeshFilter"}, {"type": "MeshRenderer", "_material": {"color": "#00FF00"}}]}})");
  auto loaded = library.LoadScene("good.json", world);
  // Stops the test here on failure, because the lines below dereference the loaded root node.
  ASSERT_TRUE(loaded.Ok());
  const auto* line = loaded.Value->GetComponent<LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->PositionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), (Vector3{5, 5, -10}));
  EXPECT_FALSE(line->UseWorldSpace());
  EXPECT_EQ(line->Alignment(), LineAlignment::TransformZ);
  EXPECT_FLOAT_EQ(line->StartWidth(), 20);
  EXPECT_FLOAT_EQ(line->EndWidth(), 10);
  // A colour written with six digits is opaque: alpha comes out as 1.
  EXPECT_EQ(line->EndColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(loaded.Value->GetComponent<MeshRenderer>()->GetMaterial().Color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(loaded.Value->Layer(), Layers::Ui);

  // An unknown key inside a material must fail the load; dropping it silently would leave the
  // default colour with no hint why.
  library.SetFileText("bad.json",
                      R"({"root": {"components": [{"type": "MeshRenderer", "_material": {"colour": "#00FF00"}}]}})");
  auto bad = library.LoadScene("bad.json", world);
  // Has to stop the test if it fails, since front() on an empty error list is undefined.
  ASSERT_FALSE(bad.Ok());
  EXPECT_THAT(bad.Errors.front().ToString(), ::testing::HasSubstr("unknown material value \"colour\""));
  // An unknown layer name is an error in content, unlike SetLayer, which ignores a bad number.
  library.SetFileText("sky.json", R"({"root": {"layer": "Sky"}})");
  auto sky = library.LoadScene("sky.json", world);
  ASSERT_FALSE(sky.Ok());
  EXPECT_THAT(sky.Errors.front().ToString(), ::testing::HasSubstr("unknown layer \"Sky\""));
}

}  // namespace
