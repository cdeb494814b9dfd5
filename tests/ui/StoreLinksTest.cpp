// Store and web links: the link buttons and the rate-us panel open their addresses through the URL
// opener, which refuses anything but web addresses; the rate-us panel returns to the panel below.
#include "tests/ui/DeviceTestScene.h"

#include "platform/scene/Log.h"
#include "platform/ui/Ui.h"
#include "ui/OpenPrivacyPolicyButton.h"
#include "ui/OpenUrlButton.h"
#include "ui/Panel.h"
#include "ui/RateUsComponent.h"
#include "ui/UI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vexalo;
using Modules::RateUs::RateUsComponent;
using Modules::UI::PanelId;
using Vexalo::Testing::DeviceTestScene;

namespace {

// Passed to Configure by the scene and expected back by the rating test, so both sides compare the
// same address.
constexpr const char* StorePage = "https://play.example.com/store/apps/details?id=vexalo";

// A panel stack with the game screen and the rate-us panel placed under the canvas; the rate-us
// panel holds its window, inactive until the panel shows.
struct RateUsScene : DeviceTestScene {
  // The canvas is built detached and attached last, so the panels, the window and the stack are
  // fully configured before the world takes them over. The stack pointer is read after that, and
  // the tests drive the panels through it.
  RateUsScene() {
    Engine::InstallUi(World);
    auto canvas = World.CreateDetached("Canvas");
    GameScreen = &canvas->CreateChild("GameScreen");
    GameScreen->AddComponent<Modules::UI::Panel>().SetId(PanelId::GameScreen);
    RateUs = &canvas->CreateChild("RateUs");
    RateUs->AddComponent<Modules::UI::Panel>().SetId(PanelId::RateUs);
    Window = &RateUs->CreateChild("Window");
    // Starts switched off, so the window test can tell that opening the panel is what switched it
    // on.
    Window->SetActive(false);
    Rate = &RateUs->AddComponent<RateUsComponent>();
    Rate->Configure(Window, StorePage);
    RateUs->SetActive(false);
    canvas->AddComponent<Modules::UI::UI>().Configure(PanelId::GameScreen, {GameScreen, RateUs}, {});
    World.Attach(std::move(canvas));
    Stack = Modules::UI::UI::Instance();
  }
  Engine::SceneNode* GameScreen = nullptr;
  Engine::SceneNode* RateUs = nullptr;
  Engine::SceneNode* Window = nullptr;
  RateUsComponent* Rate = nullptr;
  Modules::UI::UI* Stack = nullptr;
};

}  // namespace

// Each button gets two different addresses, and the first of each pair must be the one opened. The
// policy address uses plain http, which shows that the opener accepts it as well as https.
TEST(StoreLinks, LinkButtonsOpenTheirAndroidAddressInTheBrowser) {
  DeviceTestScene scene;
  auto& node = scene.World.CreateNode("Links");
  auto& link = node.AddComponent<OpenUrlButton>();
  link.Configure("https://example.com/more-games", "https://apps.example.com/ios");
  auto& policy = node.AddComponent<DefaultTemplate::OpenPrivacyPolicyButton>();
  policy.Configure("http://example.com/privacy", "https://example.com/ios-privacy");

  link.OnClick();
  policy.OnClick();
  // ElementsAre checks count and order too, so an extra launch with a second address would fail
  // here.
  EXPECT_THAT(scene.OpenedAddresses(),
              testing::ElementsAre("https://example.com/more-games", "http://example.com/privacy"));
  EXPECT_EQ(scene.Launched.front().front(), "xdg-open");
}

// Covers an empty address and three schemes other than http and https. A fresh scene for each
// address keeps launches and log entries from one round out of the next.
TEST(StoreLinks, AnAddressThatIsNotAWebAddressIsRefusedAndLogged) {
  for (const char* address : {"", "file:///etc/passwd", "market://details?id=vexalo", "javascript:alert(1)"}) {
    SCOPED_TRACE(address);
    DeviceTestScene scene;
    auto& link = scene.World.CreateNode("Link").AddComponent<OpenUrlButton>();
    link.Configure(address);
    Engine::LogCapture log;
    link.OnClick();
    EXPECT_TRUE(scene.Launched.empty());
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], testing::HasSubstr("UrlOpener: refused"));
  }
}

// The notice must appear when the opener fails to start or the address is refused, and stay hidden
// after a successful launch. With a notice time of 1 second and 60 frames a second, the checks
// fall at 2 frames, 32 frames (about 0.53 s, still up) and 72 frames (1.2 s, gone).
TEST(StoreLinks, ALinkThatCannotBeOpenedShowsItsNoticeForAWhile) {
  struct Case {
    const char* Name;
    const char* Address;
    bool OpenerStarts;
    bool NoticeShown;
  };
  // In the last case the opener would start, so the notice there can come only from the refusal.
  for (const Case& c : {Case{"opened", "https://example.com/privacy", true, false},
                        Case{"no opener on the desktop", "https://example.com/privacy", false, true},
                        Case{"refused address", "file:///etc/passwd", true, true}}) {
    SCOPED_TRACE(c.Name);
    DeviceTestScene scene;
    scene.OpenerStarts = c.OpenerStarts;
    auto& node = scene.World.CreateNode("Link");
    auto& notice = scene.World.CreateNode("CannotOpen");
    notice.SetActive(false);
    auto& link = node.AddComponent<DefaultTemplate::OpenPrivacyPolicyButton>();
    link.Configure(c.Address);
    link.SetCannotOpenNotice(&notice, 1.0f);
    Engine::LogCapture log;
    link.OnClick();
    scene.World.Frames(2);
    EXPECT_EQ(notice.ActiveSelf(), c.NoticeShown);
    scene.World.Frames(30);  // half a second
    EXPECT_EQ(notice.ActiveSelf(), c.NoticeShown);
    scene.World.Frames(40);
    EXPECT_FALSE(notice.ActiveSelf()) << "the notice goes after its time";

    if (!c.NoticeShown) continue;
    link.OnClick();  // a second click shows it again, and disabling the button takes it down
    EXPECT_TRUE(notice.ActiveSelf());
    // No frame runs between the click and this call, so the notice cannot have gone by running out
    // of time.
    link.SetEnabled(false);
    EXPECT_FALSE(notice.ActiveSelf());
  }
}

TEST(StoreLinks, RateUsPanelShowsItsWindowWhenOpened) {
  RateUsScene scene;
  EXPECT_FALSE(scene.Window->ActiveSelf());
  scene.Stack->Open(PanelId::RateUs);
  EXPECT_TRUE(scene.Window->ActiveSelf());
}

// Both buttons must lead back to the game screen; they differ in the addresses opened, one store
// page for rating and none for closing.
TEST(StoreLinks, RateUsButtonsReturnToThePanelBelowAndOnlyRatingOpensTheStore) {
  struct Case {
    const char* Name;
    void (RateUsComponent::*Click)();
    std::vector<std::string> Opened;
  };
  for (const Case& c : {Case{"rate", &RateUsComponent::OnClickRateUs, {StorePage}},
                        Case{"close", &RateUsComponent::OnClickClose, {}}}) {
    SCOPED_TRACE(c.Name);
    RateUsScene scene;
    scene.Stack->Open(PanelId::RateUs);
    (scene.Rate->*c.Click)();
    // No frame is run after the click, so these checks pass only if the panel change finishes
    // within the call.
    EXPECT_EQ(scene.Stack->CurrentPanelId(), PanelId::GameScreen);
    EXPECT_TRUE(scene.GameScreen->ActiveSelf());
    EXPECT_FALSE(scene.RateUs->ActiveSelf());
    EXPECT_EQ(scene.OpenedAddresses(), c.Opened);

    scene.Stack->Open(PanelId::RateUs);  // nothing remembers a rating: the panel opens again
    EXPECT_TRUE(scene.RateUs->ActiveSelf());
  }
}

TEST(StoreLinks, RatingWithARefusedStoreAddressStillReturns) {
  RateUsScene scene;
  // Replaces the store address given by the scene's constructor; the window stays the same.
  scene.Rate->Configure(scene.Window, "not an address");
  scene.Stack->Open(PanelId::RateUs);
  Engine::LogCapture log;
  scene.Rate->OnClickRateUs();
  EXPECT_TRUE(scene.Launched.empty());
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(scene.Stack->CurrentPanelId(), PanelId::GameScreen);
}
