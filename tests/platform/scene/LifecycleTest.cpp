// Hook order of components on scene load, instantiation, activation and enabling.
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Journals only the creation-side hooks, so frame hooks do not drown the order under test.
std::vector<std::string> Only(const std::vector<std::string>& journal, std::initializer_list<const char*> hooks) {
  std::vector<std::string> kept;
  // The journal drives the outer loop, so the kept lines stay in the order they were written, not
  // the order of the hook list. The leading dot keeps "Update" from also matching "r.FixedUpdate"
  // or "r.LateUpdate".
  for (const auto& line : journal)
    for (const char* hook : hooks)
      if (line.ends_with(std::string(".") + hook)) kept.push_back(line);
  return kept;
}

// A tree A{a1, a2} / B{b1}, with an inactive sibling C{c1} under A.
std::unique_ptr<SceneNode> BuildTree(World& world, std::vector<std::string>& journal) {
  // The caller owns the tree until it hands it to Attach.
  auto a = world.CreateDetached("A");
  a->AddComponent<Recorder>(journal, "a1");
  a->AddComponent<Recorder>(journal, "a2");
  SceneNode& b = a->CreateChild("B");
  b.AddComponent<Recorder>(journal, "b1");
  SceneNode& c = a->CreateChild("C");
  c.SetActive(false);
  c.AddComponent<Recorder>(journal, "c1");
  return a;
}

}  // namespace

TEST(Lifecycle, DetachedTreeRunsNoHooksUntilAttached) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  auto tree = BuildTree(world, journal);
  EXPECT_THAT(journal, IsEmpty());
  world.Attach(std::move(tree));
  // Each component gets Awake and OnEnable as a pair before the next one is touched, parents
  // before children. c1 is missing because its node is off.
  EXPECT_THAT(journal, ElementsAre("a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable", "b1.Awake", "b1.OnEnable"));
}

TEST(Lifecycle, EveryAwakeAndOnEnableRunsBeforeAnyStartAndStartBeforeFirstUpdate) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  world.Attach(BuildTree(world, journal));
  world.Frames(1);
  EXPECT_THAT(Only(journal, {"Awake", "OnEnable", "Start", "Update"}),
              ElementsAre("a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable", "b1.Awake", "b1.OnEnable", "a1.Start",
                          "a2.Start", "b1.Start", "a1.Update", "a2.Update", "b1.Update"));
}

TEST(Lifecycle, FrameRunsFixedUpdateThenUpdateThenLateUpdate) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  world.CreateNode("N").AddComponent<Recorder>(journal, "r");
  // With no time left over from earlier frames, 0.02 gives a single FixedUpdate, and Start still
  // comes before it.
  world.Frames(1, 0.02);  // exactly one fixed step
  EXPECT_THAT(journal, ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"));
}

TEST(Lifecycle, InactiveNodeAwakensOnFirstActivationOnly) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  SceneNode& tree = world.Attach(BuildTree(world, journal));
  journal.clear();
  SceneNode& c = *tree.Find("C");
  // C was attached while switched off, so its Awake was held back until now. Switching it off and
  // on again below brings only OnDisable and OnEnable.
  c.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("c1.Awake", "c1.OnEnable"));
  journal.clear();
  c.SetActive(false);
  c.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("c1.OnDisable", "c1.OnEnable"));
}

TEST(Lifecycle, SetActiveRunsHooksAtOnceInHierarchyOrder) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  SceneNode& tree = world.Attach(BuildTree(world, journal));
  // Lets Start run now, so that the check at the end can show it does not run again after
  // reactivation.
  world.Frames(1);
  journal.clear();
  tree.SetActive(false);
  // c1 gets no OnDisable because it was never enabled.
  EXPECT_THAT(journal, ElementsAre("a1.OnDisable", "a2.OnDisable", "b1.OnDisable"));
  EXPECT_FALSE(tree.Find("B")->ActiveInHierarchy());
  // B keeps its own flag; only its state in the hierarchy follows the parent. That is why
  // switching the parent back on enables b1 again.
  EXPECT_TRUE(tree.Find("B")->ActiveSelf());
  journal.clear();
  world.Frames(1);
  EXPECT_THAT(journal, IsEmpty()) << "inactive components get no frame hooks";
  tree.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("a1.OnEnable", "a2.OnEnable", "b1.OnEnable"));
  journal.clear();
  world.Frames(1);
  EXPECT_THAT(Only(journal, {"Start"}), IsEmpty()) << "Start runs once in a component's life";
}

TEST(Lifecycle, DisabledComponentIsAwakeButNotEnabledUntilSwitchedOn) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  auto tree = world.CreateDetached("N");
  auto& r = tree->AddComponent<Recorder>(journal, "r");
  // Switched off while still detached, so attaching finds it disabled. Awake runs all the same,
  // but OnEnable and Start do not.
  r.SetEnabled(false);
  world.Attach(std::move(tree));
  world.Frames(2);
  EXPECT_THAT(journal, ElementsAre("r.Awake"));
  EXPECT_FALSE(r.IsActiveAndEnabled());
  journal.clear();
  r.SetEnabled(true);
  EXPECT_THAT(journal, ElementsAre("r.OnEnable"));
  world.Frames(1);
  // Start was not lost during the two disabled frames: it runs in the first frame after enabling,
  // ahead of Update.
  EXPECT_THAT(Only(journal, {"Start", "Update"}), ElementsAre("r.Start", "r.Update"));
}

namespace {
// Adds a Recorder to its node in its first Update.
class Spawner : public Component {
 public:
  explicit Spawner(std::vector<std::string>& journal) : _journal(journal) {}

 protected:
  void Update() override {
    // Without this flag a new child would be added every frame, and the second frame's journal
    // would hold more than one recorder's hooks.
    if (_done) return;
    _done = true;
    Node().CreateChild("Spawned").AddComponent<Recorder>(_journal, "s");
  }

 private:
  std::vector<std::string>& _journal;
  bool _done = false;
};
}  // namespace

TEST(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  world.CreateNode("N").AddComponent<Spawner>(journal);
  world.Frames(1);
  // Awake and OnEnable run inside the spawner's Update. The new recorder misses even this frame's
  // LateUpdate, which comes after its creation.
  EXPECT_THAT(journal, ElementsAre("s.Awake", "s.OnEnable")) << "no frame hooks in the frame it was created";
  journal.clear();
  world.Frames(1);
  EXPECT_THAT(Only(journal, {"Start", "Update", "LateUpdate"}), ElementsAre("s.Start", "s.Update", "s.LateUpdate"));
}

TEST(Lifecycle, InstantiatingATemplateTwiceGivesTwoIndependentTrees) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  int built = 0;
  // The builder runs once per instantiation and counts its runs, so the labels p1, p2 and p3 tell
  // the copies apart. It captures the counter and journal by reference, so both must still exist
  // whenever the template is used.
  FunctionTemplate panel("Panel", [&](SceneNode& root) {
    ++built;
    root.AddComponent<Recorder>(journal, "p" + std::to_string(built));
    root.CreateChild("Label");
  });
  SceneNode& parent = world.CreateNode("Canvas");
  SceneNode& first = world.Instantiate(panel, &parent);
  SceneNode& second = world.Instantiate(panel, &parent);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first.Name(), "Panel");
  EXPECT_EQ(parent.ChildCount(), 2u);
  EXPECT_NE(first.Find("Label"), second.Find("Label"));
  EXPECT_THAT(journal, ElementsAre("p1.Awake", "p1.OnEnable", "p2.Awake", "p2.OnEnable"));
  // Switching off one copy must not reach the other, since they share only the parent.
  first.SetActive(false);
  EXPECT_TRUE(second.ActiveInHierarchy());
  // This form returns the component instead of the node. It is the third build, hence "p3".
  EXPECT_EQ(Instantiate<Recorder>(world, panel)->Label(), "p3");
}

TEST(Lifecycle, AddingAComponentToAnActiveNodeAwakensAndEnablesItAtOnce) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  SceneNode& node = world.CreateNode("N");
  node.AddComponent<Recorder>(journal, "r");
  EXPECT_THAT(journal, ElementsAre("r.Awake", "r.OnEnable"));
}

TEST(Lifecycle, DetachingLeavesTheSceneAndReattachingEnablesAgain) {
  std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
  TestWorld world;
  SceneNode& node = world.CreateNode("N");
  node.AddComponent<Recorder>(journal, "r");
  journal.clear();
  // Ownership passes to the caller and the node stays alive, so its component is disabled rather
  // than destroyed. Attaching it again brings OnEnable without a second Awake.
  auto detached = node.Detach();
  EXPECT_FALSE(detached->InScene());
  EXPECT_THAT(journal, ElementsAre("r.OnDisable"));
  journal.clear();
  world.Attach(std::move(detached));
  EXPECT_THAT(journal, ElementsAre("r.OnEnable"));
}

namespace {
// Journals the world's system phases next to the component hooks.
class PhaseRecorder : public WorldSystem {
 public:
  explicit PhaseRecorder(std::vector<std::string>& journal) : _journal(journal) {}
  // Overrides one phase on each side of the component hooks and one after them, so the shared
  // journal shows how systems and components interleave.
  void PhysicsStep(double) override { _journal.push_back("physics"); }
  void DispatchInput() override { _journal.push_back("input"); }
  void Render() override { _journal.push_back("render"); }

 private:
  std::vector<std::string>& _journal;
};

// Marks each frame hook in the journal, runs a routine beside them and destroys a child node, so
// one frame touches every phase the test checks.
class FramePhases : public Component {
 public:
  explicit FramePhases(std::vector<std::string>& journal) : _journal(journal) {}

 protected:
  void Start() override {
    _journal.push_back("start");
    // Runs during the first frame, whose entries the test clears, so the journal it checks begins
    // with the routine already waiting.
    StartRoutine(Steps());
  }
  void FixedUpdate() override { _journal.push_back("fixed"); }
  void Update() override { _journal.push_back("update"); }
  void LateUpdate() override {
    _journal.push_back("late");
    // Limited to the second frame, the one the test checks. The node destroyed is "Doomed", the
    // only child, so without the limit a later frame would ask for a child that is gone.
    if (GetTime().FrameCount() == 2) GetWorld().Destroy(Node().Child(0));
  }

 private:
  // The loop has no end of its own: each round waits for the next frame, resuming between Update
  // and LateUpdate, then for the end of the same frame, after rendering. It writes through a
  // member, so the component has to outlive any resumption.
  Routine Steps() {
    for (;;) {
      co_await NextFrame();
      _journal.push_back("routine");
      co_await EndOfFrame();
      _journal.push_back("end of frame");
    }
  }
  std::vector<std::string>& _journal;
};

// Its entry marks the point in the frame where its node is torn down.
class DestroyNote : public Component {
 public:
  explicit DestroyNote(std::vector<std::string>& journal) : _journal(journal) {}

 protected:
  void OnDestroy() override { _journal.push_back("destroyed"); }

 private:
  std::vector<std::string>& _journal;
};
}  // namespace

TEST(Lifecycle, AFrameRunsItsPhasesInOrder) {
  // Declared before the world because locals are destroyed in reverse order: the system and the
  // components hold references to it for as long as the world lives.
  std::vector<std::string> journal;
  TestWorld world;
  // The journal is passed on to the constructor of the system.
  world.AddSystem<PhaseRecorder>(journal);
  SceneNode& node = world.CreateNode("N");
  // Must be the node's first child, because FramePhases destroys Child(0).
  node.CreateChild("Doomed").AddComponent<DestroyNote>(journal);
  node.AddComponent<FramePhases>(journal);
  world.Frames(1, 0.0);  // first frame: starts, no fixed step
  journal.clear();
  // One fixed step puts "physics" and "fixed" first. Input is dispatched before Update, and the
  // child is gone before rendering.
  world.Frames(1, 0.02);
  EXPECT_THAT(journal, ElementsAre("physics", "fixed", "input", "update", "routine", "late", "destroyed", "render",
                                   "end of frame"));
}
