// Calls the world refuses because they would pull running code out from under itself: a frame inside
// a frame, and freeing at once a component whose hook or routine is running.
#include "tests/support/TestWorld.h"

#include "platform/scene/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Runs `Action` from the hook named by `When`, once.
class Meddler : public Component {
 public:
  enum class When { Update, OnDisable, OnDestroy, Routine, OnApplicationPause };
  When Hook = When::Update;
  std::function<void(Meddler&)> Action;
  int Runs = 0;
  int Pauses = 0;

 protected:
  void Start() override {
    if (Hook == When::Routine) StartRoutine(Body());
  }
  void Update() override {
    if (Hook == When::Update) Run();
  }
  void OnDisable() override {
    if (Hook == When::OnDisable) Run();
  }
  void OnDestroy() override {
    if (Hook == When::OnDestroy) Run();
  }
  void OnApplicationPause(bool) override {
    ++Pauses;
    if (Hook == When::OnApplicationPause) Run();
  }

 private:
  Routine Body() {
    co_await NextFrame();
    Run();
  }
  void Run() {
    ++Runs;
    if (Action) Action(*this);
  }
};

}  // namespace

TEST(Reentrancy, AFrameInsideAFrameIsRefusedWithAnError) {
  TestWorld world;
  auto& meddler = world.CreateNode("M").AddComponent<Meddler>();
  meddler.Action = [&world](Meddler&) { world.Step(TestWorld::FrameTime); };
  world.Frames(1);  // starts
  LogCapture log;
  const auto before = world.GetTime().FrameCount();
  world.Frames(1);
  EXPECT_EQ(world.GetTime().FrameCount(), before + 1) << "only the outer frame ran";
  EXPECT_THAT(log.Errors(), ::testing::ElementsAre(::testing::HasSubstr("inside another frame")));
  world.Frames(1);
  EXPECT_EQ(world.GetTime().FrameCount(), before + 2) << "frames run again once the outer one is over";
}

TEST(Reentrancy, APauseInsideAFrameOrAnotherPauseIsRefusedWithAnError) {
  // A pass over the components inside another one would end the outer pass's record of what was
  // freed under it, and the outer pass would then call a freed component.
  for (const auto hook : {Meddler::When::Update, Meddler::When::OnApplicationPause}) {
    SCOPED_TRACE(hook == Meddler::When::Update ? "from Update" : "from OnApplicationPause");
    TestWorld world;
    auto& meddler = world.CreateNode("M").AddComponent<Meddler>();
    auto& other = world.CreateNode("O").AddComponent<Meddler>();
    meddler.Hook = hook;
    meddler.Action = [&world](Meddler&) { world.ApplicationPause(true); };
    world.Frames(1);  // starts
    meddler.Runs = 0;
    LogCapture log;
    if (hook == Meddler::When::Update)
      world.Frames(1);
    else
      world.ApplicationPause(true);
    EXPECT_EQ(meddler.Runs, 1);
    EXPECT_EQ(other.Pauses, hook == Meddler::When::Update ? 0 : 1) << "only the outer pause reached it";
    EXPECT_THAT(log.Errors(), ::testing::ElementsAre(::testing::HasSubstr("inside a frame or another pause")));
  }
}

TEST(Reentrancy, FreeingAtOnceWhatIsRunningIsRefusedWithAnError) {
  using When = Meddler::When;
  struct Case {
    const char* Name;
    When Hook;
    bool TargetTheNode;   // else the component itself
    bool TargetTheAbove;  // the node's parent instead
  };
  const Case cases[] = {
      {"itself from Update", When::Update, false, false},
      {"its node from Update", When::Update, true, false},
      {"its parent node from Update", When::Update, true, true},
      {"itself from its routine", When::Routine, false, false},
      {"its node from its routine", When::Routine, true, false},
      {"its node from OnApplicationPause", When::OnApplicationPause, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TestWorld world;
    SceneNode& parent = world.CreateNode("P");
    SceneNode& node = parent.CreateChild("N");
    auto& meddler = node.AddComponent<Meddler>();
    meddler.Hook = c.Hook;
    meddler.Action = [&world, &c](Meddler& self) {
      Object& target = !c.TargetTheNode   ? static_cast<Object&>(self)
                       : c.TargetTheAbove ? static_cast<Object&>(*self.Node().Parent())
                                          : static_cast<Object&>(self.Node());
      world.DestroyImmediate(target);
    };
    Ref<Meddler> ref(meddler);
    world.Frames(1);  // starts (and starts the routine)
    meddler.Runs = 0;
    LogCapture log;
    if (c.Hook == When::OnApplicationPause)
      world.ApplicationPause(true);
    else
      world.Frames(1);
    ASSERT_TRUE(ref) << "the running component is still there";
    EXPECT_EQ(meddler.Runs, 1);
    EXPECT_THAT(log.Errors(), ::testing::ElementsAre(::testing::HasSubstr("use Destroy")));
    EXPECT_EQ(world.Find("P/N"), &node);
  }
}

TEST(Reentrancy, AComponentBeingTornDownCannotFreeItsOwnNodeAgain) {
  // Freeing its own node from OnDisable or OnDestroy while the node is being freed would finalize it
  // twice and free the hook that runs; the call is refused and the teardown finishes once.
  for (const auto hook : {Meddler::When::OnDisable, Meddler::When::OnDestroy}) {
    TestWorld world;
    SceneNode& node = world.CreateNode("N");
    auto& meddler = node.AddComponent<Meddler>();
    meddler.Hook = hook;
    int destroyedHooks = 0;
    meddler.Action = [&world, &destroyedHooks](Meddler& self) {
      ++destroyedHooks;
      world.DestroyImmediate(self.Node());
    };
    Ref<SceneNode> ref(node);
    LogCapture log;
    world.DestroyImmediate(node);
    EXPECT_FALSE(ref);
    EXPECT_EQ(destroyedHooks, 1);
    EXPECT_EQ(log.Errors().size(), 1u);
  }
}
