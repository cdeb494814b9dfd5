// The advertising components as the game's content names them.
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/content/SceneTypes.h"
#include "platform/scene/Log.h"
#include "services/ReferrerUi.h"
#include "services/ServicesTypes.h"
#include "services/ValidateButton.h"
#include "tests/services/AdTestGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vexalo;

// Runs the path from JSON text through the type registry to live components, so a renamed type or
// field breaks here and not first in the game's content.
TEST(ServicesContent, ASceneFileSetsUpTheAdvertisingModuleAndItsDebugButton) {
  Engine::Testing::TestWorld world;
  // Added before the scene is attached, because the advertising module initialises this service by
  // itself once it is in the world.
  auto& service = world.AddSystem<Engine::AdMediationService>(Engine::AdPolicy::Reward, Engine::AdTiming::Immediate());
  Engine::Registry registry;
  // Both sets of types have to be registered before LoadScene, which turns the "type" texts into
  // components.
  Engine::RegisterSceneTypes(registry);
  RegisterServicesTypes(registry);
  Engine::ContentLibrary library("content", registry);
  // Supplies the scene under a file name from memory, so the test does not depend on a file in the
  // content folder.
  library.SetFileText("scene.json", R"({"root": {"name": "Game", "children": [
    {"name": "Advertising", "components": [{"type": "Advertising", "_appKeyAndroid": "from-content",
      "_appKeyIos": "ios", "_interstitialTimer": 40, "_rewardedResetsInterstitial": true, "_autoInitialize": true}]},
    {"name": "Validate", "components": [{"type": "ValidateButton"}, {"type": "ReferrerUi"}]}]}})");
  auto scene = library.LoadScene("scene.json", world);
  ASSERT_TRUE(scene.Ok()) << scene.Errors.front().ToString();
  world.Attach(std::move(scene.Value));
  world.Frames(1);
  auto* ads = Modules::Advertising::Advertising::Instance();
  ASSERT_NE(ads, nullptr);
  // Of the two keys in the scene, the Android one is used here, not "ios".
  EXPECT_EQ(ads->AppKey(), "from-content");
  EXPECT_EQ(ads->GetInterstitialTimer(), 40);
  EXPECT_TRUE(ads->AutoInitialize());
  EXPECT_TRUE(service.IsInitialized()) << "initialised by itself before its first frame";

  Engine::LogCapture log;
  world.Find("Game/Validate")->GetComponent<Modules::Advertising::ValidateButton>()->Validate();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Ad service integration: application key present"));
}
