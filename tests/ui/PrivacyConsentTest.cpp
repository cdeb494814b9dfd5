// Privacy consent: the start-up step that shows the consent window and holds the start until the
// player accepts, and the accept button that stores the answer and passes it to the ad service.
#include "tests/ui/DeviceTestScene.h"

#include "persistence/Saves.h"
#include "platform/services/AdMediation.h"
#include "ui/AcceptPrivacyPolicyButton.h"
#include "ui/ShowPrivacyPolicy.h"

#include <gtest/gtest.h>

using namespace Vexalo;
using Vexalo::Testing::DeviceTestScene;

namespace {

// Hosts a start-up step's routine, as the loading sequence does.
class StepHost : public Engine::Component {
 public:
  // Init runs to its end before the routine starts, so the window's state can be checked as soon
  // as Play returns. The handle then tells whether the step is still waiting.
  Engine::RoutineHandle Play(ISequence& step) {
    step.Init();
    return StartRoutine(step.Do());
  }
};

// The three pointers refer to objects that belong to the scene's World and are valid only while it
// lives. The window starts hidden, so a test that finds it active knows the step opened it.
struct ConsentScene : DeviceTestScene {
  ConsentScene() {
    Window = &World.CreateNode("PrivacyPolicy");
    Window->SetActive(false);
    Host = &World.CreateNode("Loading").AddComponent<StepHost>();
    Accept = &Window->CreateChild("Accept").AddComponent<DefaultTemplate::AcceptPrivacyPolicyButton>();
  }
  Engine::SceneNode* Window = nullptr;
  StepHost* Host = nullptr;
  DefaultTemplate::AcceptPrivacyPolicyButton* Accept = nullptr;
};

}  // namespace

TEST(PrivacyConsent, FreshInstallShowsTheWindowAndWaitsUntilAcceptedThenEndsTheNextFrame) {
  ConsentScene scene;
  ShowPrivacyPolicy step(scene.Window);
  const Engine::RoutineHandle running = scene.Host->Play(step);
  EXPECT_TRUE(scene.Window->ActiveSelf());
  scene.World.Frames(30);
  EXPECT_TRUE(running.IsRunning()) << "no consent yet";

  // A stored answer that is neither absent nor 1 must keep the step waiting, which a mere "not
  // zero" check would fail.
  Saves::PrivacyPolicy().SetValue(2);
  scene.World.Frames(3);
  EXPECT_TRUE(running.IsRunning()) << "only the value 1 is an acceptance";

  scene.Accept->OnClick();
  EXPECT_TRUE(running.IsRunning()) << "the step ends on the next frame, not inside the click";
  scene.World.Frames(1);
  EXPECT_FALSE(running.IsRunning());
  EXPECT_TRUE(scene.Window->ActiveSelf()) << "the window hides through its own wiring, not the step";
}

TEST(PrivacyConsent, StoredConsentLeavesTheWindowAsItIsAndTheStepTakesOneFrame) {
  // Running both states tells "left alone" from "forced hidden" or "forced shown"; either one
  // alone could pass by chance.
  for (bool windowActive : {false, true}) {
    SCOPED_TRACE(windowActive ? "window active" : "window inactive");
    ConsentScene scene;
    Saves::PrivacyPolicy().SetValue(1);
    scene.Window->SetActive(windowActive);
    ShowPrivacyPolicy step(scene.Window);
    const Engine::RoutineHandle running = scene.Host->Play(step);
    EXPECT_EQ(scene.Window->ActiveSelf(), windowActive);
    EXPECT_TRUE(running.IsRunning());
    scene.World.Frames(1);
    EXPECT_FALSE(running.IsRunning());
  }
}

TEST(PrivacyConsent, AcceptanceIsKeptForTheNextStart) {
  ConsentScene scene;
  scene.Accept->OnClick();
  scene.Window->SetActive(false);
  Saves::Detach();  // the next start reads the stored value afresh
  // A second store on the same file can know the answer only from what the click wrote there.
  Engine::PreferenceStore store(scene.Saved.Folder() / "preferences.json");
  Saves::Attach(store);
  EXPECT_EQ(Saves::PrivacyPolicy().Value(), 1);
  ShowPrivacyPolicy(scene.Window).Init();
  EXPECT_FALSE(scene.Window->ActiveSelf());
  // The local store is destroyed before the scene, so Saves must let go of it first.
  Saves::Detach();
}

TEST(PrivacyConsent, AcceptTellsTheAdServiceAndStoresOne) {
  ConsentScene scene;
  auto& service =
      scene.World.AddSystem<Engine::AdMediationService>(Engine::AdPolicy::Reward, Engine::AdTiming::Immediate());
  // An empty optional means the question was never answered, which differs from a refusal.
  EXPECT_EQ(service.Consent(), std::nullopt);
  scene.Accept->OnClick();
  EXPECT_EQ(service.Consent(), std::optional<bool>(true));
  EXPECT_EQ(Saves::PrivacyPolicy().Value(), 1);
}

TEST(PrivacyConsent, AcceptWithoutAnAdServiceStillStoresTheAnswer) {
  ConsentScene scene;
  scene.Accept->OnClick();
  EXPECT_EQ(Saves::PrivacyPolicy().Value(), 1);
}
