// The frame passes keep their component lists from frame to frame: after every kind of change to the
// tree or to a flag, the next frame runs exactly the enabled, started components, in hierarchy order,
// in each of FixedUpdate, Update and LateUpdate; a change made during a pass shows from the next pass.
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// The components whose `hook` ran, in the order it ran for them.
std::vector<std::string> Ran(const std::vector<std::string>& journal, const std::string& hook) {
  std::vector<std::string> names;
  for (const auto& line : journal)
    if (line.ends_with("." + hook)) names.push_back(line.substr(0, line.size() - hook.size() - 1));
  return names;
}

// A{a} with a child A1{a1}, then B{b}, then an inactive C{c}.
struct Scene {
  Scene(TestWorld& inWorld, std::vector<std::string>& inJournal) : world(inWorld), journal(inJournal) {
    A = &world.CreateNode("A");
    a = &A->AddComponent<Recorder>(journal, "a");
    A1 = &A->CreateChild("A1");
    a1 = &A1->AddComponent<Recorder>(journal, "a1");
    B = &world.CreateNode("B");
    b = &B->AddComponent<Recorder>(journal, "b");
    C = &world.CreateNode("C");
    C->SetActive(false);
    C->AddComponent<Recorder>(journal, "c");
  }
  TestWorld& world;
  std::vector<std::string>& journal;
  SceneNode *A, *A1, *B, *C;
  Recorder *a, *a1, *b;
  std::unique_ptr<SceneNode> detached;
};

struct Change {
  const char* What;
  std::function<void(Scene&)> Apply;
  std::vector<std::string> Runs;  // the components of the next frame's passes, in order
};

TEST(PassLists, FollowEveryChangeOfTheTreeAndTheFlags) {
  const std::vector<Change> changes = {
      {"nothing", [](Scene&) {}, {"a", "a1", "b"}},
      {"a node created",
       [](Scene& s) { s.world.CreateNode("D").AddComponent<Recorder>(s.journal, "d"); },
       {"a", "a1", "b", "d"}},
      {"a component added", [](Scene& s) { s.B->AddComponent<Recorder>(s.journal, "b2"); }, {"a", "a1", "b", "b2"}},
      {"a node moved to another parent", [](Scene& s) { s.B->SetParent(s.A, 0); }, {"a", "b", "a1"}},
      {"a node moved among its siblings", [](Scene& s) { s.B->SetAsFirstSibling(); }, {"b", "a", "a1"}},
      {"a node deactivated", [](Scene& s) { s.A->SetActive(false); }, {"b"}},
      {"a node activated", [](Scene& s) { s.C->SetActive(true); }, {"a", "a1", "b", "c"}},
      {"a component disabled", [](Scene& s) { s.a1->SetEnabled(false); }, {"a", "b"}},
      {"a component disabled and enabled again",
       [](Scene& s) {
         s.a1->SetEnabled(false);
         s.a1->SetEnabled(true);
       },
       {"a", "a1", "b"}},
      {"a node destroyed", [](Scene& s) { s.world.DestroyImmediate(*s.A); }, {"b"}},
      {"a component destroyed", [](Scene& s) { s.world.DestroyImmediate(*s.a); }, {"a1", "b"}},
      {"a node detached", [](Scene& s) { s.detached = s.A1->Detach(); }, {"a", "b"}},
      {"a node detached and attached elsewhere",
       [](Scene& s) { s.world.Attach(s.A1->Detach(), s.B); },
       {"a", "b", "a1"}},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.What);
    std::vector<std::string> journal;
    TestWorld world;
    Scene scene(world, journal);
    world.Frames(2, 0.02);  // everything started, every list built
    change.Apply(scene);
    journal.clear();
    world.Frames(1, 0.02);  // one fixed step
    EXPECT_THAT(Ran(journal, "FixedUpdate"), ElementsAreArray(change.Runs));
    EXPECT_THAT(Ran(journal, "Update"), ElementsAreArray(change.Runs));
    EXPECT_THAT(Ran(journal, "LateUpdate"), ElementsAreArray(change.Runs));
    scene.detached.reset();
  }
}

// In its first Update, disables the component after it and enables the one before it that was off.
class Switcher : public Component {
 public:
  Switcher(std::vector<std::string>& journal, Component& off, Component& on)
      : _journal(&journal), _off(&off), _on(&on) {}

 protected:
  void Update() override {
    _journal->push_back("switch.Update");
    if (_switched) return;
    _switched = true;
    _off->SetEnabled(false);
    _on->SetEnabled(true);
  }

 private:
  std::vector<std::string>* _journal;
  Component* _off;
  Component* _on;
  bool _switched = false;
};

TEST(PassLists, AChangeDuringAPassShowsFromTheNextPass) {
  std::vector<std::string> journal;
  TestWorld world;
  Recorder& before = world.CreateNode("Before").AddComponent<Recorder>(journal, "before");
  SceneNode& switchNode = world.CreateNode("Switch");
  Recorder& after = world.CreateNode("After").AddComponent<Recorder>(journal, "after");
  world.Frames(2);
  before.SetEnabled(false);
  switchNode.AddComponent<Switcher>(journal, after, before);
  journal.clear();
  world.Frames(1);  // the switcher starts and switches
  // "after" is skipped at once; "before", enabled behind the pass, waits for the LateUpdate pass.
  EXPECT_THAT(Ran(journal, "Update"), ElementsAre("switch"));
  EXPECT_THAT(Ran(journal, "LateUpdate"), ElementsAre("before"));
  journal.clear();
  world.Frames(1);
  EXPECT_THAT(Ran(journal, "Update"), ElementsAre("before", "switch"));
}

// Types that override only some of the per-frame hooks.
class LateOnly : public Component {
 public:
  LateOnly(std::vector<std::string>& journal, std::string name) : _journal(&journal), _name(std::move(name)) {}

 protected:
  void LateUpdate() override { _journal->push_back(_name + ".LateUpdate"); }

 private:
  std::vector<std::string>* _journal;
  std::string _name;
};

class NoFrameHooks : public Component {};

TEST(PassLists, ATypeRunsTheHooksItOverridesEveryFrameWhateverItsNeighboursOverride) {
  std::vector<std::string> journal;
  TestWorld world;
  SceneNode& top = world.CreateNode("Top");
  top.AddComponent<NoFrameHooks>();
  top.AddComponent<LateOnly>(journal, "late1");
  top.AddComponent<Recorder>(journal, "all");
  SceneNode& child = top.CreateChild("Child");
  child.AddComponent<LateOnly>(journal, "late2");
  child.AddComponent<NoFrameHooks>();
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    journal.clear();
    world.Frames(1, 0.02);
    if (frame == 0) continue;  // the starts
    EXPECT_THAT(Ran(journal, "Update"), ElementsAre("all"));
    EXPECT_THAT(Ran(journal, "LateUpdate"), ElementsAre("late1", "all", "late2"));
    // A hook-less component re-enabled later still keeps its neighbours running.
    if (frame == 2) top.GetComponent<NoFrameHooks>()->SetEnabled(false);
    if (frame == 3) top.GetComponent<NoFrameHooks>()->SetEnabled(true);
  }
}

// Only hears the application pausing: its frame hooks are the base's, so it leaves every frame pass.
class PauseOnly : public Component {
 public:
  PauseOnly(std::vector<std::string>& journal, std::string name) : _journal(&journal), _name(std::move(name)) {}

 protected:
  void OnApplicationPause(bool paused) override { _journal->push_back(_name + (paused ? ".Paused" : ".Resumed")); }

 private:
  std::vector<std::string>* _journal;
  std::string _name;
};

TEST(PassLists, ThePauseReachesEveryEnabledComponentWhateverFrameHooksItOverrides) {
  std::vector<std::string> journal;
  TestWorld world;
  SceneNode& top = world.CreateNode("Top");
  top.AddComponent<PauseOnly>(journal, "p1");
  SceneNode& child = top.CreateChild("Child");
  child.AddComponent<PauseOnly>(journal, "p2");
  child.AddComponent<PauseOnly>(journal, "off").SetEnabled(false);
  world.Frames(3);  // the frame passes have dropped them all
  world.ApplicationPause(true);
  world.Frames(1);
  world.ApplicationPause(false);
  EXPECT_THAT(journal, ElementsAre("p1.Paused", "p2.Paused", "p1.Resumed", "p2.Resumed"));
}

}  // namespace
