// The layout check: buttons and labels off screen or under something they do not belong to (another
// button, a button's icon over its label, a picture over a label), and the cases that are not faults
// (a button's own label on it, a picture that lets touches through over a button, what lies under a
// pop-up's shade, faded groups).
#include "platform/ui/LayoutCheck.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

class LayoutCheckTest : public ::testing::Test {
 protected:
  // A 540 x 960 screen over a 1080 x 1920 canvas centred on the origin.
  LayoutCheckTest() : screen(InstallUi(world)), canvas(world.CreateNode("Canvas").AddComponent<Canvas>()) {}

  SceneNode& Place(const char* name, Vector2 position, Vector2 size, SceneNode* parent = nullptr) {
    SceneNode& node = (parent != nullptr ? *parent : canvas.Node()).CreateChild(name);
    UiRect& rect = UiRect::Of(node);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return node;
  }
  SceneNode& PlaceButton(const char* name, Vector2 position, Vector2 size, SceneNode* parent = nullptr) {
    SceneNode& node = Place(name, position, size, parent);
    node.AddComponent<Image>();
    node.AddComponent<Button>();
    return node;
  }
  SceneNode& PlaceLabel(const char* name, Vector2 position, Vector2 size, SceneNode* parent = nullptr) {
    SceneNode& node = Place(name, position, size, parent);
    node.AddComponent<TextLabel>().SetText("words");
    return node;
  }

  std::vector<std::string> Problems() {
    std::vector<std::string> lines;
    for (const LayoutProblem& problem : CheckLayout(world)) lines.push_back(problem.ToString());
    return lines;
  }

  Testing::TestWorld world;
  Screen& screen;
  Canvas& canvas;
};

TEST_F(LayoutCheckTest, ReportsWhatLiesOffScreenOrUnderAnUnrelatedButton) {
  SceneNode& play = PlaceButton("Play", {0, 0}, {400, 160});
  PlaceLabel("Label", {0, 0}, {360, 120}, &play);  // the button's own label: fine
  PlaceLabel("Title", {0, 900}, {900, 200});       // reaches above the 1920-unit canvas
  PlaceLabel("Hint", {0, -300}, {600, 100});
  PlaceButton("Close", {250, -300}, {120, 120});  // drawn after the hint, over its right end
  PlaceButton("Far", {700, 0}, {100, 100});       // right of the 1080-unit canvas
  EXPECT_EQ(Problems(), (std::vector<std::string>{
                            "Canvas/Title: lies outside the 540x960 screen (spans x 45 to 495, y 880 to 980)",
                            "Canvas/Hint: is covered by Canvas/Close",
                            "Canvas/Far: lies outside the 540x960 screen (spans x 595 to 645, y 455 to 505)",
                        }));
}

TEST_F(LayoutCheckTest, AButtonsIconMayLieBesideItsLabelButNotOverIt) {
  SceneNode& watch = PlaceButton("Watch", {0, 400}, {400, 160});
  PlaceLabel("Label", {40, 0}, {300, 120}, &watch);                  // x -110 to 190 on the button
  Place("Icon", {-150, 0}, {80, 80}, &watch).AddComponent<Image>();  // x -190 to -110: beside it
  SceneNode& free = PlaceButton("Free", {0, -400}, {400, 160});
  PlaceLabel("Label", {0, 0}, {400, 160}, &free);
  Place("Icon", {-150, 0}, {80, 80}, &free).AddComponent<Image>();  // drawn over the label's left end
  EXPECT_EQ(Problems(), std::vector<std::string>{"Canvas/Free/Label: is covered by Canvas/Free/Icon"});
}

TEST_F(LayoutCheckTest, HiddenThingsDoNotCount) {
  PlaceLabel("Note", {0, -400}, {600, 100});
  SceneNode& marker = Place("Marker", {0, -400}, {200, 200});
  marker.AddComponent<Image>();
  marker.AddComponent<CanvasGroup>().SetAlpha(0.0f);  // faded out: covers nothing
  Place("Clear", {0, -400}, {200, 200}).AddComponent<Image>().SetColor(Color::Clear());
  Place("Inactive", {0, -400}, {200, 200}).AddComponent<Image>().Node().SetActive(false);
  EXPECT_TRUE(Problems().empty());
}

// A label must stay readable, a button tappable: a picture that lets touches through may hide a
// button (a level's hidden object) but not a label.
TEST_F(LayoutCheckTest, APictureThatLetsTouchesThroughHidesAButtonButCoversALabel) {
  PlaceButton("Star", {300, -400}, {80, 80});
  Place("Pine", {300, -400}, {230, 230}).AddComponent<Image>().SetRaycastTarget(false);
  PlaceLabel("Caption", {-300, -400}, {200, 80});
  Place("Leaf", {-300, -400}, {100, 100}).AddComponent<Image>().SetRaycastTarget(false);
  PlaceButton("Moon", {0, 400}, {200, 200});
  Place("Cloud", {0, 400}, {230, 230}).AddComponent<Image>();  // takes the moon's touches
  EXPECT_EQ(Problems(), (std::vector<std::string>{"Canvas/Caption: is covered by Canvas/Leaf",
                                                  "Canvas/Moon: is covered by Canvas/Cloud"}));
}

TEST_F(LayoutCheckTest, WhatLiesUnderAPopUpShadeIsOutOfPlayButThePopUpIsChecked) {
  PlaceButton("Menu", {0, 0}, {400, 160});
  SceneNode& shade = Place("Shade", {0, 0}, {0, 0});
  UiRect::Of(shade).SetAnchors({0, 0}, {1, 1});
  shade.AddComponent<Image>();
  PlaceLabel("Text", {0, 0}, {600, 200}, &shade);
  PlaceButton("Ok", {0, 0}, {300, 120}, &shade);  // over the pop-up's text
  EXPECT_EQ(Problems(), std::vector<std::string>{"Canvas/Shade/Text: is covered by Canvas/Shade/Ok"});
}

}  // namespace
}  // namespace Engine
