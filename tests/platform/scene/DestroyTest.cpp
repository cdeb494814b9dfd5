// Deferred and immediate destruction, and what weak handles and events see of it.
#include "tests/support/TestWorld.h"

#include "platform/scene/Event.h"
#include "platform/scene/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> Without(const std::vector<std::string>& journal, const std::string& hook) {
  std::vector<std::string> kept;
  for (const auto& line : journal)
    if (!line.ends_with("." + hook)) kept.push_back(line);
  return kept;
}

// Destroys a node in its Update and checks that the node still works for the rest of the frame.
class Destroyer : public Component {
 public:
  Ref<SceneNode> Target;
  int UpdatesSeenAlive = 0;

 protected:
  void Update() override {
    if (Target) GetWorld().Destroy(*Target);
  }
  void LateUpdate() override {
    if (Target) ++UpdatesSeenAlive;
  }
};

class Listener : public Component {
 public:
  int Calls = 0;
  void Handle(int value) { Calls += value; }
};

}  // namespace

TEST(Destroy, ObjectKeepsWorkingUntilTheFrameEndsThenRefsReadNull) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  SceneNode& victim = world.CreateNode("Victim");
  auto& recorder = victim.AddComponent<Recorder>(journal, "v");
  SceneNode& killerNode = world.CreateNode("Killer");  // after the victim: the victim's Update runs first
  auto& killer = killerNode.AddComponent<Destroyer>();
  world.Frames(1);  // everyone starts
  killer.Target = &victim;
  Ref<Recorder> ref(recorder);
  journal.clear();

  world.Frames(1);
  EXPECT_THAT(Without(journal, "FixedUpdate"), ElementsAre("v.Update", "v.LateUpdate", "v.OnDisable", "v.OnDestroy"));
  EXPECT_EQ(killer.UpdatesSeenAlive, 1) << "the destroyed node is still there in LateUpdate of the same frame";
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.Find("Victim"), nullptr);
}

TEST(Destroy, DestroyingANodeDestroysItsSubtreeChildrenFirst) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  SceneNode& parent = world.CreateNode("P");
  parent.AddComponent<Recorder>(journal, "p");
  SceneNode& child = parent.CreateChild("C");
  child.AddComponent<Recorder>(journal, "c");
  child.CreateChild("G").AddComponent<Recorder>(journal, "g");
  Ref<SceneNode> grandchild(child.Find("G"));
  world.Frames(1);
  world.Destroy(parent);
  EXPECT_TRUE(grandchild->IsDestroyPending());
  journal.clear();
  world.Frames(1, 0.01);
  EXPECT_THAT(Without(Without(Without(journal, "Update"), "LateUpdate"), "FixedUpdate"),
              ElementsAre("g.OnDisable", "g.OnDestroy", "c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"));
  EXPECT_FALSE(grandchild);
}

TEST(Destroy, EventsSkipReceiversThatHaveBeenFreed) {
  TestWorld world;
  Event<int> event;
  SceneNode& a = world.CreateNode("A");
  auto& first = a.AddComponent<Listener>();
  auto& second = world.CreateNode("B").AddComponent<Listener>();
  Connections kept;
  kept.push_back(event.Add(&first, &Listener::Handle));
  kept.push_back(event.Add(&second, &Listener::Handle));
  int lambdaCalls = 0;
  kept.push_back(event.Add(first, [&](int) { ++lambdaCalls; }));

  world.Destroy(a);
  event.Raise(1);
  EXPECT_EQ(first.Calls, 1) << "a node marked for destruction still receives events until the frame ends";
  world.Frames(1);
  event.Raise(1);  // must not touch the freed listener
  EXPECT_EQ(second.Calls, 2);
  EXPECT_EQ(lambdaCalls, 1);
}

TEST(Destroy, DestroyingAComponentLeavesItsNode) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  SceneNode& node = world.CreateNode("N");
  auto& doomed = node.AddComponent<Recorder>(journal, "d");
  node.AddComponent<Recorder>(journal, "k");
  world.Destroy(doomed);
  world.Frames(1);
  EXPECT_EQ(node.GetComponents<Recorder>().size(), 1u);
  EXPECT_EQ(node.GetComponent<Recorder>()->Label(), "k");
}

TEST(Destroy, ImmediateDestructionFreesAtOnce) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  SceneNode& node = world.CreateNode("N");
  node.AddComponent<Recorder>(journal, "r");
  Ref<SceneNode> ref(node);
  journal.clear();
  world.DestroyImmediate(node);
  EXPECT_FALSE(ref);
  EXPECT_THAT(journal, ElementsAre("r.OnDisable", "r.OnDestroy"));
}

TEST(Destroy, NeverAwakenedComponentGetsNoOnDestroy) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  SceneNode& node = world.CreateNode("N");
  node.SetActive(false);
  node.AddComponent<Recorder>(journal, "r");
  world.DestroyImmediate(node);
  EXPECT_TRUE(journal.empty());
}

namespace {
// Destroys another node from its OnDestroy.
class ChainDestroyer : public Component {
 public:
  Ref<SceneNode> Next;

 protected:
  void OnDestroy() override {
    if (Next) GetWorld().Destroy(*Next);
  }
};
}  // namespace

TEST(Destroy, DestroyRequestedDuringDestructionIsFlushedInTheSameFrame) {
  TestWorld world;
  SceneNode& first = world.CreateNode("First");
  SceneNode& second = world.CreateNode("Second");
  first.AddComponent<ChainDestroyer>().Next = &second;
  Ref<SceneNode> secondRef(second);
  world.Destroy(first);
  world.Frames(1);
  EXPECT_FALSE(secondRef);
}

TEST(Destroy, TheNodesRectangleCannotBeDestroyedAlone) {
  TestWorld world;
  SceneNode& node = world.CreateNode("N");
  auto& layout = node.AddComponent<Listener>();
  node.SetLayoutComponent(&layout);
  LogCapture log;
  world.Destroy(layout);
  world.Frames(1);
  EXPECT_EQ(node.LayoutComponent(), &layout);
  EXPECT_EQ(log.Errors().size(), 1u);
}

namespace {
// Frees another node at once from one of its hooks.
class ImmediateKiller : public Component {
 public:
  Ref<SceneNode> Victim;
  bool OnParentChange = false;  // kill from OnParentChanged instead of OnDestroy

 protected:
  void OnDestroy() override {
    if (!OnParentChange) Kill();
  }
  void OnParentChanged() override {
    if (OnParentChange) Kill();
  }

 private:
  void Kill() {
    if (Victim) GetWorld().DestroyImmediate(*Victim);
  }
};
}  // namespace

// A hook run for one child frees a later sibling at once: the walk over the children must skip it
// rather than touch the freed node (ASan reports a use after free otherwise).
TEST(Destroy, ASiblingFreedFromAnEarlierSiblingsHookIsSkipped) {
  struct Case {
    const char* Name;
    bool FromParentChanged;
  };
  for (const Case& c : {Case{"from OnDestroy while the parent is destroyed", false},
                        Case{"from OnParentChanged while the parent moves", true}}) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> journal;
    TestWorld world;
    SceneNode& parent = world.CreateNode("P");
    SceneNode& first = parent.CreateChild("A");
    SceneNode& second = parent.CreateChild("B");
    second.AddComponent<Recorder>(journal, "b");
    auto& killer = first.AddComponent<ImmediateKiller>();
    killer.Victim = &second;
    killer.OnParentChange = c.FromParentChanged;
    Ref<SceneNode> parentRef(parent), secondRef(second);
    journal.clear();

    if (c.FromParentChanged)
      parent.SetParent(&world.CreateNode("Elsewhere"));
    else
      world.DestroyImmediate(parent);

    EXPECT_FALSE(secondRef);
    EXPECT_THAT(journal, ElementsAre("b.OnDisable", "b.OnDestroy")) << "the freed sibling is finalized once";
    EXPECT_EQ(static_cast<bool>(parentRef), c.FromParentChanged);
    if (c.FromParentChanged) {
      EXPECT_EQ(parent.ChildCount(), 1u);
    }
  }
}
