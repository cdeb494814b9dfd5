/*
 * Checks how canvas groups combine along a node's ancestors into one effective alpha,
 * touch-blocking flag and interactable flag. The fixture nests Marker in Popup in Screen and puts
 * groups on the outer two, so queries on the bare Marker show what it inherits. Tests change those
 * two shared groups and then ask the static Effective functions, which start from a node and take
 * in the groups above it.
 */
#include "platform/ui/CanvasGroup.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Screen / Popup / Marker, with a group on each that a test configures.
class CanvasGroupFixture : public ::testing::Test {
 protected:
  CanvasGroupFixture()
      : screen(world.CreateNode("Screen")),
        popup(world.CreateNode("Popup", &screen)),
        marker(world.CreateNode("Marker", &popup)),
        screenGroup(screen.AddComponent<CanvasGroup>()),
        popupGroup(popup.AddComponent<CanvasGroup>()) {}
  // Declared before the references below: members initialise in declaration order, and the nodes
  // come from this world.
  TestWorld world;
  SceneNode& screen;
  SceneNode& popup;
  SceneNode& marker;
  CanvasGroup& screenGroup;
  CanvasGroup& popupGroup;
};

}  // namespace

TEST_F(CanvasGroupFixture, AlphaMultipliesDownTheHierarchy) {
  screenGroup.SetAlpha(0.5f);
  popupGroup.SetAlpha(0.4f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(marker), 0.2f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(screen), 0.5f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(world.Root()), 1.0f);

  // Cuts off Screen's 0.5, so only the popup's own 0.4 is left.
  popupGroup.SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(marker), 0.4f);
}

TEST_F(CanvasGroupFixture, AlphaIsClamped) {
  popupGroup.SetAlpha(1.5f);
  EXPECT_FLOAT_EQ(popupGroup.Alpha(), 1.0f);
  popupGroup.SetAlpha(-0.1f);
  EXPECT_FLOAT_EQ(popupGroup.Alpha(), 0.0f);
  // NaN compares false with either bound, yet it must still come out in range, as 0.
  popupGroup.SetAlpha(std::nanf(""));
  EXPECT_FLOAT_EQ(popupGroup.Alpha(), 0.0f);
}

TEST_F(CanvasGroupFixture, AnyGroupThatLetsTouchesThroughStopsRaycasts) {
  EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(marker));
  screenGroup.SetBlocksRaycasts(false);
  EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(marker));
  popupGroup.SetIgnoreParentGroups(true);
  EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(marker));
  // Ignoring parents shields the popup's subtree only; Screen still answers from its own group.
  EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(screen));
  popupGroup.SetEnabled(false);  // a disabled group neither counts nor shields
  EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(marker));
}

TEST_F(CanvasGroupFixture, InteractableCombinesLikeBlocksRaycasts) {
  popupGroup.SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::EffectiveInteractable(marker));
  EXPECT_TRUE(CanvasGroup::EffectiveInteractable(screen));
  // A second group on the same node counts too.
  popupGroup.SetInteractable(true);
  popup.AddComponent<CanvasGroup>().SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::EffectiveInteractable(marker));
}
