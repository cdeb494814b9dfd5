// The panels' entrance and the translated texts' numbered places.
#include "tests/support/TestWorld.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "ui/PanelTransition.h"
#include "ui/TextFormat.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;
using namespace Engine::Testing;
using namespace Modules::UI;

namespace {

// A pop-up: a full-screen backdrop with a canvas group and a window that scales in.
struct PopUp {
  explicit PopUp(TestWorld& world)
      : Root(world.CreateNode("PopUp")),
        Window(world.CreateNode("Window", &Root)),
        Group(Root.AddComponent<CanvasGroup>()),
        Transition(Root.AddComponent<PanelTransition>()) {
    Transition.Configure(&Group, &UiRect::Of(Window), 0.2f, 0.8f, 0.0f);
    Root.SetActive(false);
  }
  float Scale() const { return UiRect::Of(Window).LocalScale().x; }
  SceneNode& Root;
  SceneNode& Window;
  CanvasGroup& Group;
  PanelTransition& Transition;
};

}  // namespace

// An advert holds the time scale at 0 while panels open and close around it: the entrance runs on
// unscaled time all the same, climbs without overshooting and ends at rest exactly.
TEST(PanelTransition, EasesInOnUnscaledTimeWhileTheTimeScaleIsZero) {
  TestWorld world;
  InstallUi(world);
  PopUp popUp(world);
  world.GetTime().SetTimeScale(0.0f);
  popUp.Root.SetActive(true);
  EXPECT_FLOAT_EQ(popUp.Group.Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(popUp.Scale(), 0.8f);
  float alpha = 0.0f;
  for (int frame = 0; frame < 6; ++frame) {  // 0.1 s of 0.2
    world.Frames(1);
    EXPECT_GT(popUp.Group.Alpha(), alpha);
    alpha = popUp.Group.Alpha();
  }
  EXPECT_LT(alpha, 1.0f);
  EXPECT_TRUE(popUp.Transition.Running());
  world.RunFor(0.2);
  EXPECT_FALSE(popUp.Transition.Running());
  EXPECT_FLOAT_EQ(popUp.Group.Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(popUp.Scale(), 1.0f);
}

// Shown again, it comes in again; hidden half-way, it rests whole (nothing else sees it faded).
TEST(PanelTransition, StartsAgainOnEveryShowAndRestsWholeWhenHidden) {
  TestWorld world;
  InstallUi(world);
  PopUp popUp(world);
  popUp.Root.SetActive(true);
  world.Frames(3);
  popUp.Root.SetActive(false);
  EXPECT_FLOAT_EQ(popUp.Group.Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(popUp.Scale(), 1.0f);
  popUp.Root.SetActive(true);
  EXPECT_FLOAT_EQ(popUp.Group.Alpha(), 0.0f);
  EXPECT_TRUE(popUp.Transition.Running());
}

// A closing pop-up goes at once; its after-image keeps its window, takes no touches and fades away
// on unscaled time, then removes itself.
TEST(PanelTransition, AClosingPopUpGoesAtOnceAndItsAfterImageFadesAway) {
  TestWorld world;
  InstallUi(world);
  PopUp popUp(world);
  SceneNode& button = world.CreateNode("Button", &popUp.Window);
  popUp.Root.SetActive(true);
  world.RunFor(0.3);
  world.GetTime().SetTimeScale(0.0f);
  DestroyPopUp(popUp.Root);
  DestroyPopUp(popUp.Root);  // a second close of the same frame leaves no second after-image
  world.Frames(1);
  EXPECT_EQ(world.Find("PopUp"), nullptr);
  SceneNode* after = world.Find("PopUp closing");
  ASSERT_NE(after, nullptr);
  const auto children = world.Root().Children();
  EXPECT_EQ(std::count_if(children.begin(), children.end(),
                          [](const SceneNode* node) { return node->Name() == "PopUp closing"; }),
            1);
  EXPECT_EQ(button.Parent(), &popUp.Window);
  EXPECT_TRUE(popUp.Window.IsSelfOrDescendantOf(*after));
  EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(button));
  EXPECT_FALSE(CanvasGroup::EffectiveInteractable(button));
  const float alpha = CanvasGroup::EffectiveAlpha(button);
  EXPECT_LT(alpha, 1.0f);
  EXPECT_GT(alpha, 0.0f);
  world.RunFor(0.3);
  EXPECT_EQ(world.Find("PopUp closing"), nullptr);
}

TEST(FillPlaces, FillsNumberedPlacesAndLeavesEverythingElseAsWritten) {
  struct Case {
    const char* Pattern;
    const char* Expected;
  };
  for (const Case& c :
       {Case{"costs {0}, have {1}", "costs 30, have 20"}, Case{"{1} before {0}", "20 before 30"},
        Case{"{0}{0}", "3030"}, Case{"no places", "no places"}, Case{"{2} is missing", "{2} is missing"},
        Case{"{x} {} { {0", "{x} {} { {0"}, Case{"{0", "{0"}, Case{"}{0}{", "}30{"}}) {
    SCOPED_TRACE(c.Pattern);
    EXPECT_EQ(FillPlaces(c.Pattern, {"30", "20"}), c.Expected);
  }
}
