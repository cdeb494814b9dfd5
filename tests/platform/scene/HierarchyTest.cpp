// Node hierarchy: paths, sibling order, reparenting and component lookups.
#include "tests/support/TestWorld.h"

#include "platform/scene/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {
// The Id shows which component a lookup returned.
class Marker : public Component {
 public:
  explicit Marker(int id = 0) : Id(id) {}
  int Id;
};
// Found by lookups for Marker as well, where its fixed 99 gives it away.
class SpecialMarker : public Marker {
 public:
  SpecialMarker() : Marker(99) {}
};
}  // namespace

TEST(Hierarchy, FindsNodesByPathAndKnowsItsOwnPath) {
  TestWorld world;
  SceneNode& canvas = world.CreateNode("Canvas");
  SceneNode& screen = canvas.CreateChild("GameScreen");
  SceneNode& button = screen.CreateChild("TipButton");
  screen.SetActive(false);
  EXPECT_EQ(world.Find("Canvas/GameScreen/TipButton"), &button) << "inactive nodes are found too";
  EXPECT_EQ(canvas.Find("GameScreen/TipButton"), &button);
  // An empty path means the node itself.
  EXPECT_EQ(canvas.Find(""), &canvas);
  EXPECT_EQ(world.Find("Canvas/Missing"), nullptr);
  // The path starts at the top-level node; the world's root is not part of it.
  EXPECT_EQ(button.Path(), "Canvas/GameScreen/TipButton");
}

TEST(Hierarchy, SiblingIndexIsThePositionUnderTheParent) {
  TestWorld world;
  SceneNode& parent = world.CreateNode("P");
  SceneNode& a = parent.CreateChild("a");
  SceneNode& b = parent.CreateChild("b");
  SceneNode& c = parent.CreateChild("c");
  // The order goes from a, b, c to b, c, a.
  a.SetAsLastSibling();
  EXPECT_EQ(a.SiblingIndex(), 2);
  EXPECT_EQ(&parent.Child(0), &b);
  // Now c, b, a. Moving b to index 100 then gives c, a, b, so b ends at 2.
  c.SetAsFirstSibling();
  EXPECT_EQ(&parent.Child(0), &c);
  b.SetSiblingIndex(100);  // clamped
  EXPECT_EQ(b.SiblingIndex(), 2);
}

TEST(Hierarchy, SetParentMovesTheSubtreeAndUpdatesActiveState) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  SceneNode& inactive = world.CreateNode("Off");
  inactive.SetActive(false);
  SceneNode& mover = world.CreateNode("Mover");
  mover.CreateChild("Child").AddComponent<Recorder>(journal, "r");
  journal.clear();
  // Mover's own flag stays on, but its new parent is off, so the component on its child is
  // disabled during the call.
  mover.SetParent(&inactive);
  EXPECT_THAT(journal, ::testing::ElementsAre("r.OnDisable"));
  EXPECT_EQ(world.Find("Off/Mover/Child"), mover.Find("Child"));
  EXPECT_FALSE(mover.ActiveInHierarchy());

  LogCapture log;
  // Off is now an ancestor of Child, so this move would close a loop. It logs one error and leaves
  // Off where it was, directly under the world's root.
  inactive.SetParent(mover.Find("Child"));
  EXPECT_EQ(log.Errors().size(), 1u) << "a node cannot go under its own descendant";
  EXPECT_EQ(inactive.Parent(), &world.Root());
}

// The tree is Root{1} / Mid, with Hidden{99}, switched off, and Leaf{3} under Mid.
TEST(Hierarchy, ComponentLookupsOnSelfAncestorsAndDescendants) {
  TestWorld world;
  SceneNode& root = world.CreateNode("Root");
  root.AddComponent<Marker>(1);
  SceneNode& mid = root.CreateChild("Mid");
  SceneNode& hidden = mid.CreateChild("Hidden");
  hidden.AddComponent<SpecialMarker>();
  hidden.SetActive(false);
  SceneNode& leaf = mid.CreateChild("Leaf");
  leaf.AddComponent<Marker>(3);

  EXPECT_EQ(leaf.GetComponentInParent<Marker>()->Id, 3) << "self first";
  // Mid has no Marker of its own, so the search climbs to Root.
  EXPECT_EQ(mid.GetComponentInParent<Marker>()->Id, 1);
  EXPECT_EQ(mid.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(mid.GetComponentInChildren<Marker>()->Id, 3) << "inactive nodes are skipped by default";
  // Hidden comes before Leaf among the siblings, so it wins once inactive nodes count.
  EXPECT_EQ(mid.GetComponentInChildren<Marker>(Search::IncludeInactive)->Id, 99);
  // The starting node counts too: 1 and 3 here, and 99 as well when inactive nodes are included.
  EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(Search::IncludeInactive).size(), 3u);
  // Skips Hidden itself, finds nothing on Mid and ends at Root.
  EXPECT_EQ(hidden.GetComponentInParent<Marker>(Search::ActiveOnly)->Id, 1) << "its own node is inactive";
  EXPECT_EQ(hidden.GetComponentInParent<Marker>(Search::IncludeInactive)->Id, 99);
}

TEST(Hierarchy, RefsTestFalseOnceTheTargetIsFreedAndConvertToBases) {
  TestWorld world;
  SceneNode& node = world.CreateNode("N");
  Ref<SpecialMarker> special(node.AddComponent<SpecialMarker>());
  // Going to a base type is implicit; going back down takes RefCast.
  Ref<Marker> base = special;
  Ref<Component> component = base;
  EXPECT_EQ(base->Id, 99);
  EXPECT_TRUE(component == base);
  EXPECT_NE(RefCast<SpecialMarker>(component), nullptr);
  // Frees the node and its component within the call. The three refs, whatever type they were
  // converted to, must then read as empty.
  world.DestroyImmediate(node);
  EXPECT_FALSE(special);
  EXPECT_FALSE(base);
  EXPECT_EQ(component.Get(), nullptr);
}
