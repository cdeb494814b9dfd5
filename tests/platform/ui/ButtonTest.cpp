/*
 * Checks when a button accepts a click and which tint it shows. A click is raised only if the
 * button, its node, the nodes above it and the canvas groups that apply to it all allow it. Click
 * returns whether it was accepted, and the tests compare that with a counter fed by OnClick. The
 * nested nodes let a group act from the button's own node, its parent or its grandparent.
 */
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Panel (with a canvas group) / Row / Button, the button counting its clicks.
class ButtonFixture : public ::testing::Test {
 public:
  ButtonFixture()
      : panel(world.CreateNode("Panel")),
        row(world.CreateNode("Row", &panel)),
        node(world.CreateNode("Build", &row)),
        button(node.AddComponent<Button>()) {
    // This listener is subscribed before any that a test adds. The connection is stored in the
    // last member, so it is released before the button and the world go away.
    kept.push_back(button.OnClick.Add([this] { ++clicks; }));
  }
  TestWorld world;
  SceneNode& panel;
  SceneNode& row;
  SceneNode& node;
  Button& button;
  int clicks = 0;
  Connections kept;
};

}  // namespace

TEST_F(ButtonFixture, ClickRaisesOnClickInSubscriptionOrder) {
  std::vector<int> order;
  kept.push_back(button.OnClick.Add([&] { order.push_back(1); }));
  kept.push_back(button.OnClick.Add([&] { order.push_back(2); }));
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ButtonFixture, ClickIsRefusedUnlessTheButtonIsInteractable) {
  const struct {
    const char* Name;
    // Each entry switches off one condition and gets the fixture as an argument, so the lambdas
    // need no capture.
    std::function<void(ButtonFixture&)> Break;
  } cases[] = {
      {"not interactable", [](ButtonFixture& f) { f.button.SetInteractable(false); }},
      {"component disabled", [](ButtonFixture& f) { f.button.SetEnabled(false); }},
      {"node inactive", [](ButtonFixture& f) { f.node.SetActive(false); }},
      {"ancestor inactive", [](ButtonFixture& f) { f.panel.SetActive(false); }},
      {"group on an ancestor", [](ButtonFixture& f) { f.panel.AddComponent<CanvasGroup>().SetInteractable(false); }},
      {"group on its node", [](ButtonFixture& f) { f.node.AddComponent<CanvasGroup>().SetInteractable(false); }},
  };
  for (const auto& c : cases) {
    ButtonFixture& f = *this;
    c.Break(f);
    EXPECT_FALSE(button.IsInteractable()) << c.Name;
    EXPECT_FALSE(button.Click()) << c.Name;
    EXPECT_EQ(clicks, 0) << c.Name;
    // Undo for the next case.
    button.SetInteractable(true);
    button.SetEnabled(true);
    node.SetActive(true);
    // Every condition is restored whichever case ran, and the added groups are destroyed at once
    // so that they don't act on the next case.
    panel.SetActive(true);
    for (SceneNode* n : {&panel, &node})
      for (CanvasGroup* group : n->GetComponents<CanvasGroup>()) world.DestroyImmediate(*group);
    // If something stayed switched off, later cases would be refused for the wrong reason, so the
    // test stops here.
    ASSERT_TRUE(button.IsInteractable()) << c.Name;
  }
}

TEST_F(ButtonFixture, IgnoreParentGroupsShieldsFromGroupsAbove) {
  auto& outer = panel.AddComponent<CanvasGroup>();
  outer.SetInteractable(false);
  auto& inner = row.AddComponent<CanvasGroup>();
  EXPECT_FALSE(button.Click());

  // The inner group ends the search upwards, so the blocking group on the panel no longer reaches
  // the button.
  inner.SetIgnoreParentGroups(true);
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(clicks, 1);

  // The shielding group itself still counts.
  inner.SetInteractable(false);
  EXPECT_FALSE(button.Click());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, DisabledGroupsDoNotCount) {
  auto& group = panel.AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  group.SetEnabled(false);
  EXPECT_TRUE(button.Click());
}

TEST_F(ButtonFixture, ListenerMayTurnTheButtonOffDuringTheClick) {
  kept.push_back(button.OnClick.Add([this] { button.SetInteractable(false); }));
  // The click under way still counts although a listener turns the button off in the middle of it.
  // Only the next one is refused, which leaves the counter at 1.
  EXPECT_TRUE(button.Click());
  EXPECT_FALSE(button.Click());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, TintFollowsInteractability) {
  auto& image = node.AddComponent<Image>();
  button.SetTargetGraphic(&image);
  EXPECT_EQ(button.TargetGraphic().Get(), &image);
  EXPECT_EQ(button.TransitionTint(), button.NormalColor());
  // The button itself stays interactable. The tint has to follow the combined result, including
  // groups on ancestors.
  panel.AddComponent<CanvasGroup>().SetInteractable(false);
  EXPECT_EQ(button.TransitionTint(), button.DisabledColor());
}

// Dimmed is a look: the disabled tint over a button that still clicks, and a press still shows
// on it.
TEST_F(ButtonFixture, DimmedLooksDisabledButStillClicksAndShowsItsPress) {
  button.SetDimmed(true);
  EXPECT_EQ(button.TransitionTint(), button.DisabledColor());
  button.SetPressed(true);
  // The press tint is multiplied onto the base tint, so it shows over the dimmed look as well as
  // over the normal one.
  EXPECT_EQ(button.TransitionTint(), button.DisabledColor() * button.PressedColor());
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(clicks, 1);
  button.SetDimmed(false);
  EXPECT_EQ(button.TransitionTint(), button.NormalColor() * button.PressedColor());
  button.SetPressed(false);
  EXPECT_EQ(button.TransitionTint(), button.NormalColor());
}

TEST(Button, NotInTheSceneIsNotInteractable) {
  TestWorld world;
  auto detached = world.CreateDetached("Loose");
  auto& button = detached->AddComponent<Button>();
  int clicks = 0;
  Connections kept;
  kept.push_back(button.OnClick.Add([&] { ++clicks; }));
  // A detached node is not active in any scene, so the click is refused and the listener not
  // called. After attaching, the same button accepts it, and the counter ends at 1 rather than 2.
  EXPECT_FALSE(button.Click());
  world.Attach(std::move(detached));
  EXPECT_TRUE(button.Click());
  EXPECT_EQ(clicks, 1);
}
