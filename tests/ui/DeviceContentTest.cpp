// The notification, consent and link types written as content: a scene file declares them (and a
// ShowPrivacyPolicy step inside a list of start-up steps), the registry reads every field, and the
// wired buttons act on what was read.
#include "tests/ui/DeviceTestScene.h"

#include "core/ISequence.h"
#include "persistence/Saves.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/content/SceneTypes.h"
#include "platform/scene/Log.h"
#include "platform/services/ServiceTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTypes.h"
#include "ui/DeviceTypes.h"
#include "ui/ScreenTypes.h"
#include "ui/UI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vexalo;
using Modules::UI::PanelId;
using Vexalo::Testing::DeviceTestScene;
using Vexalo::Testing::LocalTime;

namespace {

// Holds a list of start-up steps read from content and plays them one after another.
class StepList : public Engine::Component {
 public:
  // Public, because the registry fills it through a member pointer when it reads a "TestStepList".
  // The list owns its steps.
  std::vector<std::unique_ptr<ISequence>> _steps;

  // The handle lets the test ask whether the list is still playing. The test relies on the routine
  // running up to its first wait inside this call, since it looks at the consent window straight
  // afterwards with no frame in between.
  Engine::RoutineHandle PlayAll() { return StartRoutine(Play()); }

 private:
  // Plays in list order: a step's Init runs only once the Do of the step before it has finished,
  // and an empty list ends without waiting. The loop keeps its place in _steps across each wait,
  // so the list must not change while the routine runs.
  Engine::Routine Play() {
    for (auto& step : _steps) {
      step->Init();
      co_await step->Do();
    }
  }
};

constexpr const char* SceneJson = R"({
  "root": { "name": "Game", "children": [
    { "name": "Loading", "components": [{ "type": "TestStepList", "_steps": [
        { "type": "ShowPrivacyPolicy", "_privacyPolicy": "Canvas/PrivacyPolicy" } ] }] },
    { "name": "Notifications", "components": [{ "type": "NotificationsController",
        "_notifications": [ { "_title": "n_title", "_text": "n_text" } ],
        "_repeatListTimes": 2, "_androidColor": "#FF8000", "_hour": 19, "_minute": 30 }] },
    { "name": "Canvas", "components": [
        { "type": "UI", "_initPanelId": "GameScreen", "_canvasPanels": ["Canvas/GameScreen", "Canvas/RateUs"] } ],
      "children": [
        { "name": "GameScreen", "components": [{ "type": "Panel", "_panelId": "GameScreen" }] },
        { "name": "RateUs", "active": false, "components": [
            { "type": "Panel", "_panelId": "RateUs" },
            { "type": "RateUsComponent", "_window": "Canvas/RateUs/Window", "_googlePlayUrl": "https://play.example.com/vexalo" } ],
          "children": [
            { "name": "Window", "active": false },
            { "name": "Rate", "components": [{ "type": "Button",
                "_onClick": [{ "node": "Canvas/RateUs", "type": "RateUsComponent", "method": "OnClickRateUs" }] }] },
            { "name": "Close", "components": [{ "type": "Button",
                "_onClick": [{ "node": "Canvas/RateUs", "type": "RateUsComponent", "method": "OnClickClose" }] }] } ] },
        { "name": "PrivacyPolicy", "active": false, "children": [
            { "name": "Accept", "components": [
                { "type": "AcceptPrivacyPolicyButton" },
                { "type": "Button", "_onClick": [
                    { "node": "Canvas/PrivacyPolicy/Accept", "type": "AcceptPrivacyPolicyButton", "method": "OnClick" },
                    { "node": "Canvas/PrivacyPolicy", "type": "SceneNode", "method": "SetActive", "argument": false } ] } ] },
            { "name": "Policy", "components": [
                { "type": "OpenPrivacyPolicyButton", "_urlAndroid": "https://example.com/privacy", "_urlIos": "https://example.com/ios" },
                { "type": "Button", "_onClick": [{ "node": "Canvas/PrivacyPolicy/Policy", "type": "OpenPrivacyPolicyButton", "method": "OnClick" }] } ] } ] },
        { "name": "MoreGames", "rect": { "anchoredPosition": [100, 50] }, "components": [
            { "type": "OpenUrlButton", "_urlAndroid": "https://example.com/more", "_urlIos": "" },
            { "type": "Button", "_onClick": [{ "node": "Canvas/MoreGames", "type": "OpenUrlButton", "method": "OnClick" }] },
            { "type": "LocalizationObjectPositionUpdater", "_offsetsByLanguage": { "Spanish": [-20, 4], "German": {"x": 7} } } ] }
      ] }
  ] }
})";

// The clock stands at 8:00 on 10 March 2026, before the 19:30 that the scene asks for. The
// notification texts exist in Spanish only, and the same language selects the position offset of
// MoreGames.
struct ContentScene : DeviceTestScene {
  ContentScene() : DeviceTestScene(LocalTime(2026, 3, 10, 8, 0)) {
    Engine::InstallUi(World);
    Texts->SetTable("Spanish", {{"n_title", "¡Vuelve! :fire:"}, {"n_text", "Un nuevo puzle"}});
    Texts->SetCurrentLanguage("Spanish");
    Engine::RegisterSceneTypes(Types);
    Engine::RegisterUiTypes(Types);
    Engine::RegisterServiceTypes(Types);
    Modules::UI::RegisterScreenTypes(Types);
    RegisterDeviceTypes(Types);
    // Both strings must match the JSON: the first is the "type" value, the second the key that
    // holds the steps.
    Types.Component<StepList>("TestStepList").Field("_steps", &StepList::_steps);
  }

  // Serves the JSON from memory under a file name. The result owns a tree that is not yet part of
  // the world, so the caller has to check for errors and then attach it.
  Engine::LoadResult<std::unique_ptr<Engine::SceneNode>> Load(const std::string& json) {
    Engine::ContentLibrary library("content", Types);
    library.SetFileText("scene.json", json);
    return library.LoadScene("scene.json", World);
  }

  // Stops at the first failed assertion, but that ends only this helper and not the calling test.
  // The path must name a node that has a Button.
  void Click(const char* path) {
    Engine::SceneNode* node = World.Find(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_TRUE(node->GetComponent<Engine::Button>()->Click()) << path;
  }

  Engine::Registry Types;
};

}  // namespace

// Follows one scene from loading to the recorded launches. The order matters: the steps play
// before the first frame, and the addresses compared at the end build up over the clicks in
// between.
TEST(DeviceContent, ASceneFileDeclaresTheDeviceTypesAndTheirWiringWorks) {
  ContentScene scene;
  auto loaded = scene.Load(SceneJson);
  // Loading must have succeeded before the value is moved out. The message is built only on
  // failure, so front() is not called on an empty list.
  ASSERT_TRUE(loaded.Ok()) << loaded.Errors.front().ToString();
  scene.World.Attach(std::move(loaded.Value));

  auto* steps = scene.World.Find("Game/Loading")->GetComponent<StepList>();
  ASSERT_EQ(steps->_steps.size(), 1u);
  const Engine::RoutineHandle loading = steps->PlayAll();
  Engine::SceneNode* window = scene.World.Find("Game/Canvas/PrivacyPolicy");
  EXPECT_TRUE(window->ActiveSelf()) << "the step's node reference resolved to the consent window";

  scene.World.Frames(1);  // starts: notifications planned, offset applied
  const auto& planned = scene.Notifications->Scheduled();
  // One notification in the list, repeated twice by _repeatListTimes, makes two entries.
  ASSERT_EQ(planned.size(), 2u);
  // The title went through the Spanish table, and its ":fire:" mark became a single UTF-8
  // character of four bytes.
  EXPECT_EQ(planned[0].Notification.Title, "¡Vuelve! \xF0\x9F\x94\xA5");
  EXPECT_EQ(planned[0].Notification.Text, "Un nuevo puzle");
  // "#FF8000" read by pairs: FF is 255/255 = 1, 80 is 128/255 and 00 is 0. The string has no
  // alpha, which comes out as 1.
  EXPECT_EQ(planned[0].Notification.AccentColor, (Engine::Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
  // The second repeat falls on the day after the clock's date, at the file's hour and minute.
  EXPECT_EQ(planned[1].Notification.FireTime, LocalTime(2026, 3, 11, 19, 30));
  // The Spanish offset is added to the position in the file: 100 - 20 = 80 and 50 + 4 = 54.
  EXPECT_EQ(Engine::UiRect::Of(*scene.World.Find("Game/Canvas/MoreGames")).AnchoredPosition(),
            (Engine::Vector2{80, 54}));

  // Reading the policy is not accepting it, so the step must still be waiting after this click.
  scene.Click("Game/Canvas/PrivacyPolicy/Policy");
  EXPECT_TRUE(loading.IsRunning());
  scene.Click("Game/Canvas/PrivacyPolicy/Accept");
  EXPECT_EQ(Saves::PrivacyPolicy().Value(), 1);
  // The second entry in the Accept button's "_onClick" calls SetActive with false; the first one
  // saved the consent.
  EXPECT_FALSE(window->ActiveSelf()) << "the window's own wiring hides it";
  // The waiting step gets a frame to resume in. It is the last in the list, so the whole routine
  // ends with it.
  scene.World.Frames(1);
  EXPECT_FALSE(loading.IsRunning());

  scene.Click("Game/Canvas/MoreGames");
  auto* stack = Modules::UI::UI::Instance();
  stack->Open(PanelId::RateUs);
  EXPECT_TRUE(scene.World.Find("Game/Canvas/RateUs/Window")->ActiveSelf());
  scene.Click("Game/Canvas/RateUs/Rate");
  EXPECT_EQ(stack->CurrentPanelId(), PanelId::GameScreen);
  // The Rate click went back to GameScreen, so the panel has to be opened again before Close can
  // be tried.
  stack->Open(PanelId::RateUs);
  scene.Click("Game/Canvas/RateUs/Close");
  EXPECT_EQ(stack->CurrentPanelId(), PanelId::GameScreen);

  // The match is exact and in click order: Policy, MoreGames, Rate. Close must add no launch, and
  // the "_urlAndroid" values are the ones used.
  EXPECT_THAT(scene.OpenedAddresses(), testing::ElementsAre("https://example.com/privacy", "https://example.com/more",
                                                            "https://play.example.com/vexalo"));
}

// The cases cover a reference to a missing node, a registered type that is not a step, a step
// without a type, a misspelt field and a string where a number belongs. Only part of the first
// error's text is compared.
TEST(DeviceContent, BadStepsAndFieldsAreLoadErrorsNamingThePath) {
  struct Case {
    const char* Json;
    const char* Error;
  };
  for (
      const Case& c : {
          Case{
              R"({"root": {"components": [{"type": "TestStepList", "_steps": [{"type": "ShowPrivacyPolicy", "_privacyPolicy": "Missing"}]}]}})",
              "no node \"Missing\""},
          Case{R"({"root": {"components": [{"type": "TestStepList", "_steps": [{"type": "OpenUrlButton"}]}]}})",
               "/root/components/0/_steps/0/type: \"OpenUrlButton\" is not a ISequence"},
          Case{R"({"root": {"components": [{"type": "TestStepList", "_steps": [{"_privacyPolicy": ""}]}]}})",
               "/root/components/0/_steps/0: a ISequence needs a \"type\""},
          Case{
              R"({"root": {"components": [{"type": "NotificationsController", "_notifications": [{"_titel": "x"}]}]}})",
              "/root/components/0/_notifications/0"},
          Case{R"({"root": {"components": [{"type": "NotificationsController", "_hour": "19"}]}})",
               "/root/components/0/_hour: expected a whole number"},
      }) {
    SCOPED_TRACE(c.Json);
    // A new scene for each case, so no world or saves carry over from the one before.
    ContentScene scene;
    auto loaded = scene.Load(c.Json);
    // Has to stop the test here, since front() on an empty error list would be undefined.
    ASSERT_FALSE(loaded.Ok());
    EXPECT_THAT(loaded.Errors.front().ToString(), testing::HasSubstr(c.Error));
  }
}
