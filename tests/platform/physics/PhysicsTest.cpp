#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using Testing::TestWorld;

namespace {

// Counts the collisions its node's colliders report, and runs a hook on each enter.
class CollisionCounter : public Component, public ICollisionHandler {
 public:
  int Enters = 0;
  int Exits = 0;
  bool LastExitSawOther = true;
  std::function<void(const Collision2D&)> OnEnter;

  void OnCollisionEnter2D(const Collision2D& collision) override {
    ++Enters;
    if (OnEnter) OnEnter(collision);
  }
  void OnCollisionExit2D(const Collision2D& collision) override {
    ++Exits;
    LastExitSawOther = static_cast<bool>(collision.Other);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : physics(PhysicsWorld::Install(world)) { InstallUi(world); }

  SceneNode& Place(const std::string& name, Vector2 position) {
    SceneNode& node = world.CreateNode(name);
    UiRect::Of(node).SetWorldPosition({position.x, position.y, 0.0f});
    return node;
  }
  // A static floor along y = 0, made of two segments that meet under x = 0.
  SceneNode& Floor() {
    SceneNode& node = Place("Floor", {0.0f, 0.0f});
    node.AddComponent<EdgeCollider2D>().SetPoints({{-500.0f, 0.0f}, {0.0f, 0.0f}, {500.0f, 0.0f}});
    return node;
  }
  // A dynamic 50 × 50 box whose centre starts at `position`.
  SceneNode& Crate(Vector2 position) {
    SceneNode& node = Place("Crate", position);
    node.AddComponent<Rigidbody2D>();
    node.AddComponent<BoxCollider2D>().SetSize({50.0f, 50.0f});
    return node;
  }
  static float Height(SceneNode& node) { return UiRect::Of(node).WorldPosition().y; }

  TestWorld world;
  PhysicsWorld& physics;
};

TEST_F(PhysicsTest, BodyFallsUnderGravityAndComesToRestOnAnEdge) {
  Floor();
  SceneNode& crate = Crate({0.0f, 400.0f});
  const float mass = crate.GetComponent<Rigidbody2D>()->Mass();
  EXPECT_NEAR(mass, 0.25f, 1e-3f);  // 0.5 m × 0.5 m at 1 kg/m²

  world.RunFor(0.2);
  // Free fall: 981 units/s² for 0.2 s is about 20 units (Box2D's damping-free integration lags a step).
  EXPECT_LT(Height(crate), 400.0f - 15.0f);
  EXPECT_GT(Height(crate), 400.0f - 25.0f);

  world.RunFor(3.0);
  // Resting on the floor: half the box above y = 0, plus the shapes' thin skin.
  EXPECT_NEAR(Height(crate), 25.0f, 2.5f);
  EXPECT_NEAR(crate.GetComponent<Rigidbody2D>()->Velocity().y, 0.0f, 1.0f);
  EXPECT_NEAR(std::remainder(UiRect::Of(crate).WorldRotationZ(), 360.0f), 0.0f, 0.5f);
}

TEST_F(PhysicsTest, StaticAndKinematicBodiesStayWhereTheyArePut) {
  SceneNode& still = Place("Still", {0.0f, 300.0f});
  still.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
  still.AddComponent<CircleCollider2D>().SetRadius(20.0f);
  SceneNode& carried = Place("Carried", {0.0f, 600.0f});
  auto& kinematic = carried.AddComponent<Rigidbody2D>();
  kinematic.SetBodyType(RigidbodyType2D::Kinematic);
  carried.AddComponent<CircleCollider2D>().SetRadius(20.0f);
  kinematic.SetVelocity({100.0f, 0.0f});

  world.RunFor(1.0);
  EXPECT_EQ(Height(still), 300.0f);
  EXPECT_NEAR(UiRect::Of(carried).WorldPosition().x, 100.0f, 2.5f);
  EXPECT_NEAR(Height(carried), 600.0f, 1e-3f);

  // A node moved from code takes its body along.
  UiRect::Of(still).SetWorldPosition({50.0f, 0.0f, 0.0f});
  world.Frames(2);
  const auto hit = physics.Raycast({50.0f, -100.0f}, {0.0f, 1.0f});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->Collider->Node(), &still);
}

TEST_F(PhysicsTest, EnterAndExitComeOncePerPairWhateverTheShapesTouch) {
  SceneNode& floor = Floor();
  auto& floorCounter = floor.AddComponent<CollisionCounter>();
  SceneNode& crate = Crate({0.0f, 100.0f});  // lands across the joint of the floor's two segments
  auto& crateCounter = crate.AddComponent<CollisionCounter>();

  world.RunFor(2.0);
  EXPECT_EQ(crateCounter.Enters, 1);
  EXPECT_EQ(floorCounter.Enters, 1);
  EXPECT_EQ(crateCounter.Exits, 0);

  // Lifted away by code: the pair stops touching once.
  UiRect::Of(crate).SetWorldPosition({0.0f, 600.0f, 0.0f});
  crate.GetComponent<Rigidbody2D>()->SetVelocity({});
  world.Frames(3);
  EXPECT_EQ(crateCounter.Exits, 1);
  EXPECT_EQ(floorCounter.Exits, 1);
  EXPECT_EQ(crateCounter.Enters, 1);

  // Falls back: one more enter.
  world.RunFor(2.0);
  EXPECT_EQ(crateCounter.Enters, 2);
  EXPECT_EQ(floorCounter.Enters, 2);
}

TEST_F(PhysicsTest, RayReturnsTheNearestCollider) {
  for (float x : {300.0f, 100.0f, 200.0f}) {
    SceneNode& post = Place("Post" + std::to_string(static_cast<int>(x)), {x, 0.0f});
    post.AddComponent<CircleCollider2D>().SetRadius(10.0f);
  }
  SceneNode& wall = Place("Wall", {0.0f, 0.0f});
  wall.AddComponent<PolygonCollider2D>().SetPoints(
      {{-400.0f, 50.0f}, {400.0f, 50.0f}, {400.0f, 80.0f}, {0.0f, 60.0f}, {-400.0f, 80.0f}});

  struct Case {
    Vector2 Origin;
    Vector2 Direction;
    float Distance;
    const char* Expected;  // null: no hit
    float ExpectedDistance;
  };
  const Case cases[] = {
      {{0.0f, 0.0f}, {1.0f, 0.0f}, 1.0e6f, "Post100", 90.0f},
      {{1000.0f, 0.0f}, {-5.0f, 0.0f}, 1.0e6f, "Post300", 690.0f},  // the direction need not be unit length
      {{250.0f, 0.0f}, {1.0f, 0.0f}, 1.0e6f, "Post300", 40.0f},
      {{0.0f, 0.0f}, {1.0f, 0.0f}, 80.0f, nullptr, 0.0f},  // out of reach
      {{0.0f, 0.0f}, {-1.0f, 0.0f}, 1.0e6f, nullptr, 0.0f},
      {{0.0f, 0.0f}, {0.0f, 0.0f}, 1.0e6f, nullptr, 0.0f},
      {{-200.0f, 0.0f}, {0.0f, 1.0f}, 1.0e6f, "Wall", 50.0f},   // the concave outline, cut into triangles
      {{0.0f, 200.0f}, {0.0f, -1.0f}, 1.0e6f, "Wall", 140.0f},  // from above, into its notch
  };
  world.Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from (" << c.Origin.x << ", " << c.Origin.y << ") along (" << c.Direction.x
                                    << ", " << c.Direction.y << ")");
    const auto hit = physics.Raycast(c.Origin, c.Direction, c.Distance);
    if (c.Expected == nullptr) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    ASSERT_TRUE(hit->Collider);
    EXPECT_EQ(hit->Collider->Node().Name(), c.Expected);
    EXPECT_NEAR(hit->Distance, c.ExpectedDistance, 0.5f);
    EXPECT_NEAR(hit->Normal.Magnitude(), 1.0f, 1e-3f);
  }
}

TEST_F(PhysicsTest, DroppedLineOfEdgesHasMassAndLandsOnAnEdge) {
  Floor();
  SceneNode& line = Place("Line", {0.0f, 200.0f});
  line.AddComponent<Rigidbody2D>();
  auto& edges = line.AddComponent<EdgeCollider2D>();
  edges.SetEdgeRadius(5.0f);
  edges.SetPoints({{-100.0f, 0.0f}, {0.0f, 10.0f}, {100.0f, 0.0f}});
  EXPECT_GT(line.GetComponent<Rigidbody2D>()->Mass(), 0.0f);
  world.RunFor(3.0);
  EXPECT_GT(Height(line), 0.0f);
  EXPECT_LT(Height(line), 20.0f);
}

// A long line of edges resting on the floor is taken off its moving body, either as the body's only
// collider or beside a box on a child: the floor hears the pair part once, and the body keeps its
// place, its motion and, with the box, the box's mass and collisions.
TEST_F(PhysicsTest, ColliderTakenOffAMovingBodyLeavesTheBodyAsItWas) {
  for (const bool withBox : {false, true}) {
    SCOPED_TRACE(withBox ? "beside a box" : "the body's only collider");
    TestWorld local;
    PhysicsWorld& localPhysics = PhysicsWorld::Install(local);
    InstallUi(local);
    SceneNode& floor = local.CreateNode("Floor");
    floor.AddComponent<EdgeCollider2D>().SetPoints({{-5000.0f, 0.0f}, {5000.0f, 0.0f}});
    auto& floorCounter = floor.AddComponent<CollisionCounter>();
    SceneNode& line = local.CreateNode("Line");
    UiRect::Of(line).SetWorldPosition({0.0f, 20.0f, 0.0f});
    auto& body = line.AddComponent<Rigidbody2D>();
    std::vector<Vector2> points;
    for (int i = 0; i <= 2000; ++i) points.push_back({-1000.0f + static_cast<float>(i), 0.0f});
    auto& edges = line.AddComponent<EdgeCollider2D>();
    edges.SetEdgeRadius(2.0f);
    edges.SetPoints(points);
    SceneNode* box = nullptr;
    if (withBox) {
      box = &local.CreateNode("Box", &line);
      UiRect::Of(*box).SetLocalPosition({0.0f, 300.0f, 0.0f});
      box->AddComponent<BoxCollider2D>().SetSize({50.0f, 50.0f});
    }
    local.RunFor(1.0);
    ASSERT_EQ(floorCounter.Enters, 1);
    body.SetVelocity({30.0f, 0.0f});
    const Vector3 before = UiRect::Of(line).WorldPosition();

    local.Destroy(edges);
    local.Frames(3);
    EXPECT_EQ(floorCounter.Exits, 1);
    EXPECT_GT(UiRect::Of(line).WorldPosition().x, before.x + 0.2f);  // still going at 30 units/s
    EXPECT_LT(UiRect::Of(line).WorldPosition().x, before.x + 2.0f);
    EXPECT_NEAR(body.Velocity().x, 30.0f, 0.1f);
    if (withBox) {
      EXPECT_NEAR(body.Mass(), 0.25f, 1e-3f);  // the box's alone
      const auto hit = localPhysics.Raycast({UiRect::Of(line).WorldPosition().x, 1000.0f}, {0.0f, -1.0f});
      ASSERT_TRUE(hit.has_value());
      EXPECT_EQ(&hit->Collider->Node(), box);
    }
    local.RunFor(3.0);  // it falls (the box onto the floor)
    EXPECT_EQ(floorCounter.Enters, withBox ? 2 : 1);
  }
}

TEST_F(PhysicsTest, BodiesDestroyedOrCreatedInACollisionCallbackAreSafe) {
  SceneNode& floor = Floor();
  auto& floorCounter = floor.AddComponent<CollisionCounter>();
  Ref<SceneNode> first = Crate({-200.0f, 60.0f});
  SceneNode& second = Crate({200.0f, 60.0f});
  auto& secondCounter = second.AddComponent<CollisionCounter>();
  int spawned = 0;
  // The floor frees the first crate at once; the second crate asks for its own end-of-frame
  // destruction and drops a new crate in its place.
  floorCounter.OnEnter = [&](const Collision2D& collision) {
    if (first && collision.Other && &collision.Other->Node() == first.Get()) world.DestroyImmediate(*first);
  };
  secondCounter.OnEnter = [&](const Collision2D&) {
    if (spawned++ == 0) {
      world.Destroy(second);
      Crate({200.0f, 100.0f});
    }
  };

  world.RunFor(2.0);
  EXPECT_EQ(spawned, 1);
  // Both first crates touched the floor and went; the spawned one landed and stays.
  EXPECT_EQ(floorCounter.Enters, 3);
  EXPECT_EQ(floorCounter.Exits, 2);
  EXPECT_FALSE(floorCounter.LastExitSawOther);
  EXPECT_EQ(physics.BodyCount(), 2);  // the floor and the spawned crate
  ASSERT_NE(world.Find("Crate"), nullptr);
  EXPECT_NEAR(Height(*world.Find("Crate")), 25.0f, 2.5f);
}

TEST_F(PhysicsTest, DisabledBodyLeavesTheSimulationAndItsCollidersBecomeGround) {
  SceneNode& crate = Crate({0.0f, 300.0f});
  auto& body = *crate.GetComponent<Rigidbody2D>();
  EXPECT_EQ(physics.BodyCount(), 1);
  body.SetEnabled(false);
  EXPECT_FALSE(body.IsSimulated());
  EXPECT_EQ(physics.BodyCount(), 1);  // the box, now a static body of its own
  world.RunFor(0.5);
  EXPECT_EQ(Height(crate), 300.0f);
  body.SetEnabled(true);
  world.RunFor(0.5);
  EXPECT_LT(Height(crate), 250.0f);
  world.DestroyImmediate(crate);
  EXPECT_EQ(physics.BodyCount(), 0);
}

}  // namespace
