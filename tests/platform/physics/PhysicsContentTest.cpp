// Bodies and colliders placed in content files.
#include "platform/content/ContentLibrary.h"
#include "platform/content/SceneTypes.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

// Loads scenes from JSON text held in memory, builds them in a test world and checks the resulting
// bodies, colliders or errors. The constructor registers the scene, UI and physics types and
// installs the UI and physics in the world, so both are ready before a test calls Load. Load only
// yields the template; each test then builds it, with Instantiate when the content is good and
// TryBuild when errors are expected.
class PhysicsContent : public ::testing::Test {
 protected:
  PhysicsContent() : library("content", registry) {
    RegisterSceneTypes(registry);
    RegisterUiTypes(registry);
    RegisterPhysicsTypes(registry);
    InstallUi(world);
    PhysicsWorld::Install(world);
  }

  // Reads a template whose root has `children`, from a file of its own.
  LoadResult<std::shared_ptr<const ContentTemplate>> Load(const std::string& children) {
    // The counter goes up before use, so calls get scene1.json, scene2.json and so on, and a later
    // load in the same test never names an earlier file.
    const std::string file = "scene" + std::to_string(++_files) + ".json";
    library.SetFileText(file, R"({"templates": {"Scene": {"name": "Scene", "children": [)" + children + "]}}}");
    return library.GetTemplate(file + "#Scene");
  }

  // Declared before the library, whose constructor takes it; members are destroyed in reverse
  // order, so the world and its nodes go first.
  Registry registry;
  ContentLibrary library;
  Testing::TestWorld world;

 private:
  int _files = 0;
};

TEST_F(PhysicsContent, PlacedBodyFallsOntoPlacedGround) {
  auto scene = Load(R"(
    {"name": "Ground", "components": [{"type": "EdgeCollider2D", "_points": [[-300, 0], [300, 0]], "_edgeRadius": 0.1}]},
    {"name": "Ball", "rect": {"anchoredPosition": [0, 300]},
     "components": [{"type": "Rigidbody2D", "_bodyType": "Dynamic", "_gravityScale": 2},
                    {"type": "CircleCollider2D", "_radius": 20, "_bounciness": 0}]},
    {"name": "Post", "rect": {"anchoredPosition": [200, 100]},
     "components": [{"type": "Rigidbody2D", "_bodyType": "Static"}, {"type": "BoxCollider2D", "_size": [10, 200]},
                    {"type": "PolygonCollider2D", "_points": [[0, 0], [10, 0], [5, 10]], "_offset": [0, 100]}]})");
  ASSERT_TRUE(scene.Ok()) << (scene.Errors.empty() ? "" : scene.Errors.front().ToString());
  SceneNode& root = world.Instantiate(*scene.Value);
  EXPECT_EQ(root.Find("Ground")->GetComponent<EdgeCollider2D>()->EdgeRadius(), 0.1f);
  EXPECT_EQ(root.Find("Ball")->GetComponent<Rigidbody2D>()->GravityScale(), 2.0f);

  world.RunFor(2.0);
  // The ball's centre starts at 300 and comes to rest about one radius, 20, above the ground line
  // at 0; the tolerance leaves room for the edge radius and solver error.
  EXPECT_NEAR(UiRect::Of(*root.Find("Ball")).WorldPosition().y, 20.0f, 2.5f);
  EXPECT_EQ(UiRect::Of(*root.Find("Post")).WorldPosition().y, 100.0f);
}

TEST_F(PhysicsContent, BadValuesAreLoadErrorsAtTheirPlace) {
  struct Case {
    const char* Component;
    const char* Pointer;
  };
  const Case cases[] = {
      {R"({"type": "Rigidbody2D", "_bodyType": "Floating"})", "/_bodyType"},
      {R"({"type": "CircleCollider2D", "_radius": "big"})", "/_radius"},
      {R"({"type": "EdgeCollider2D", "_points": [[0, 0], [1]]})", "/_points/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Component);
    auto scene = Load(std::string(R"({"name": "Thing", "components": [)") + c.Component + "]}");
    ASSERT_TRUE(scene.Ok());
    auto built = scene.Value->TryBuild(world);  // fields are read when the template is built
    ASSERT_FALSE(built.Ok());
    ASSERT_FALSE(built.Errors.empty());
    // A substring match, so the pointer may carry a longer path in front; "/_points/1" is the
    // second point, which has one coordinate instead of two.
    EXPECT_NE(built.Errors.front().Pointer.find(c.Pointer), std::string::npos) << built.Errors.front().ToString();
  }
}

}  // namespace
