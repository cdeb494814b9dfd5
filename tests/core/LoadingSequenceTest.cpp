// The loading sequence and its steps: list order, one step at a time, a step that never ends holding
// the rest, the panel and active-object steps, and the steps read from a scene file.
#include "tests/core/GameTestScene.h"

#include "core/CoreTypes.h"
#include "core/LoadingSequence.h"
#include "core/StartUpSteps.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/content/SceneTypes.h"
#include "ui/ScreenTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace Vexalo;
using Modules::UI::PanelId;
using ::testing::ElementsAre;

namespace {

/// A step that notes its Init and the start and end of its Do, and ends when `done` says so.
class RecordingStep final : public ISequence {
 public:
  // The step keeps the journal's address, not a copy, so the vector passed in must outlive the
  // step. In these tests it is a local declared ahead of the sequence.
  RecordingStep(std::string name, std::vector<std::string>& journal, std::function<bool()> done)
      : _name(std::move(name)), _journal(&journal), _done(std::move(done)) {}
  void Init() override { _journal->push_back(_name + ".Init"); }
  // A coroutine: the ".Do" line is written when the body starts and ".End" once WaitUntil sees
  // `_done` return true. A journal that stops at ".Do" therefore shows a step that is still
  // holding the sequence.
  Engine::Routine Do() override {
    _journal->push_back(_name + ".Do");
    co_await Engine::WaitUntil(_done);
    _journal->push_back(_name + ".End");
  }

 private:
  std::string _name;
  std::vector<std::string>* _journal;
  std::function<bool()> _done;
};

// The sequence is configured while its node is still detached, so its steps are in place before
// the node joins the world and can start. The reference returned is looked up on the attached node
// and belongs to the world's tree.
LoadingSequence& AddSequence(Engine::World& world, std::vector<std::unique_ptr<ISequence>> steps) {
  auto node = world.CreateDetached("StartUp");
  node->AddComponent<LoadingSequence>().Configure(std::move(steps));
  return *world.Attach(std::move(node)).GetComponent<LoadingSequence>();
}

}  // namespace

TEST(LoadingSequence, PlaysItsStepsInListOrderOneAfterTheOtherAndAStepThatNeverEndsHoldsTheRest) {
  Engine::Testing::TestWorld world;
  std::vector<std::string> journal;
  bool firstDone = false;
  std::vector<std::unique_ptr<ISequence>> steps;
  // The predicate captures `firstDone` by reference, so setting the local later releases A without
  // touching the step or the sequence.
  steps.push_back(std::make_unique<RecordingStep>("A", journal, [&] { return firstDone; }));
  steps.push_back(nullptr);  // an empty entry is skipped
  steps.push_back(std::make_unique<RecordingStep>("B", journal, [] { return true; }));
  LoadingSequence& sequence = AddSequence(world, std::move(steps));

  // Several frames pass to show that A is held and not just slow. The absence of "B.Init" also
  // shows that a step is initialised when its turn comes, not together with the others at the
  // start.
  world.Frames(5);
  EXPECT_THAT(journal, ElementsAre("A.Init", "A.Do"));
  EXPECT_FALSE(sequence.Finished());
  EXPECT_EQ(world.GetTime().TargetFrameRate(), LoadingSequence::LoadingFrameRate);

  firstDone = true;
  // One frame is enough for A to end, the null entry to be passed over and B to run through,
  // because B's predicate is true the first time it is asked.
  world.Frames(1);
  EXPECT_THAT(journal, ElementsAre("A.Init", "A.Do", "A.End", "B.Init", "B.Do", "B.End"));
  EXPECT_TRUE(sequence.Finished());
}

TEST(LoadingSequence, OpenPanelAndSetActiveObjectEachTakeOneFrame) {
  Vexalo::Testing::GameTestScene scene;
  Engine::SceneNode& window = scene.World.CreateNode("Window");
  Engine::SceneNode& logo = scene.World.CreateNode("Logo");
  // The logo starts inactive and the window active, so the second step changes the logo alone and
  // the third changes the window alone. Each effect can then be tied to its own frame.
  logo.SetActive(false);
  std::vector<std::unique_ptr<ISequence>> steps;
  steps.push_back(std::make_unique<OpenPanel>(PanelId::GameScreen));
  steps.push_back(std::make_unique<SetActiveObject>(
      std::vector<Engine::Ref<Engine::SceneNode>>{Engine::Ref(&window), Engine::Ref(&logo)}, true));
  steps.push_back(
      std::make_unique<SetActiveObject>(std::vector<Engine::Ref<Engine::SceneNode>>{Engine::Ref(&window)}, false));
  LoadingSequence& sequence = AddSequence(scene.World, std::move(steps));

  // Traced by frame: 1 opens the panel, 2 switches the logo on, 3 switches the window off, 4 finds
  // no step left. Checking the logo after frame 1 proves the second step has not run early.
  scene.World.Frames(1);  // Start: the panel opens
  EXPECT_EQ(scene.Stack->CurrentPanelId(), PanelId::GameScreen);
  EXPECT_TRUE(window.ActiveSelf());
  EXPECT_FALSE(logo.ActiveSelf());
  scene.World.Frames(1);
  EXPECT_TRUE(logo.ActiveSelf());
  EXPECT_TRUE(window.ActiveSelf());
  scene.World.Frames(1);
  EXPECT_FALSE(window.ActiveSelf());
  // The effect of the last step is visible a frame before the sequence counts as finished, since
  // that step still has its own frame to use up.
  EXPECT_FALSE(sequence.Finished());
  scene.World.Frames(1);
  EXPECT_TRUE(sequence.Finished());
}

TEST(LoadingSequence, StepsAreReadFromTheSceneFileByTypeAndBadOnesNameTheirPath) {
  Engine::Testing::TestWorld world;
  Engine::Registry registry;
  // The type names must be registered before a scene is loaded, because the loader finds the class
  // for each "type" string in this registry.
  Engine::RegisterSceneTypes(registry);
  Modules::UI::RegisterScreenTypes(registry);
  RegisterCoreTypes(registry);
  Engine::ContentLibrary library("content", registry);
  // Object paths in the file start below the root: the logo is "Logo", not "Game/Logo". The null
  // entry checks that a gap in the list is accepted when read from a file as well.
  library.SetFileText("good.json", R"({"root": {"name": "Game", "children": [
    {"name": "Logo", "active": false},
    {"name": "StartUp", "components": [{"type": "LoadingSequence", "_sequences": [
      {"type": "SetActiveObject", "_objects": ["Logo"], "_setActive": true},
      null,
      {"type": "StartGameFromLoading"}]}]}]}})");
  auto scene = library.LoadScene("good.json", world);
  // The streamed message is evaluated only when the assertion fails, so taking the front of the
  // error list is not reached for a scene that loaded.
  ASSERT_TRUE(scene.Ok()) << scene.Errors.front().ToString();
  Engine::SceneNode& root = world.Attach(std::move(scene.Value));
  {
    Engine::LogCapture quiet;  // no hub: the last step says the game cannot start
    world.Frames(1);
  }
  EXPECT_TRUE(root.Find("Logo")->ActiveSelf());

  struct Bad {
    const char* Step;
    const char* Error;
  };
  // The five ways an entry can be wrong: an unregistered type, a registered type that is not a
  // step, no type at all, a field the step lacks, and a value that is not an object.
  for (const Bad& bad :
       {Bad{R"({"type": "Nothing"})", "/_sequences/0/type: unknown type \"Nothing\""},
        Bad{R"({"type": "GameSettings"})", "/_sequences/0/type: \"GameSettings\" is not a ISequence"},
        Bad{R"({"_panelId": "MainMenu"})", "/_sequences/0: a ISequence needs a \"type\""},
        Bad{R"({"type": "OpenPanel", "_panel": "MainMenu"})", "/_sequences/0/_panel: OpenPanel has no field"},
        Bad{R"("OpenPanel")", "/_sequences/0: expected a ISequence object"}}) {
    SCOPED_TRACE(bad.Step);
    // The bad step is spliced in as the sole entry of the list, which is why each expected path
    // contains index 0. The same file name is given new text on each pass.
    library.SetFileText("bad.json", std::string(R"({"root": {"name": "Game", "components": [
      {"type": "LoadingSequence", "_sequences": [)") +
                                        bad.Step + "]}]}}");
    auto broken = library.LoadScene("bad.json", world);
    // The assertion leaves the test if the scene loads after all, so the next line does not read
    // the front of an empty error list.
    ASSERT_FALSE(broken.Ok());
    EXPECT_THAT(broken.Errors.front().ToString(), ::testing::HasSubstr(bad.Error));
  }
}
