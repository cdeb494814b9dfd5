// Tap levels: spot the difference (with its counting condition), a number set by buttons, a switch.
#include "levels/ChangeTextValueButton.h"
#include "levels/DifferenceClickArea.h"
#include "levels/SwitchButton.h"
#include "logic/NDifferencesFound.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "tests/levels/LevelScene.h"

#include <gtest/gtest.h>

namespace LevelsTesting {
namespace {

using nlohmann::json;

// The value of "_onClick" is a list with one entry, which names the node, the component type on it
// and the method to call. A tap therefore goes through the Button to that component's OnClick.
json CallOnClick(const std::string& path, const std::string& type) {
  return {{"_onClick", {{{"node", path}, {"type", type}, {"method", "OnClick"}}}}};
}

// Two pictures side by side with two differences each: LeftN and RightN are the same difference.
class Differences : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n = 1; n <= 2; ++n) {
      for (const char* side : {"Left", "Right"}) {
        const std::string name = side + std::to_string(n);
        // For "Left" and 1 this gives "Right1". The side is wrapped in a std::string because
        // comparing two char pointers would compare addresses and not text.
        const std::string opposite = (std::string(side) == "Left" ? "Right" : "Left") + std::to_string(n);
        const float x = (std::string(side) == "Left" ? -300.0f : 300.0f);
        Engine::SceneNode& area = scene.Picture(name, {x, 200.0f * static_cast<float>(n)}, {100, 100});
        // The mark is left active here, so it is the click area that has to hide it when the level
        // starts.
        scene.Node("Mark", {0, 0}, {100, 100}, &area);
        scene.Add<Engine::Button>(area, CallOnClick("Canvas/Full/" + name, "DifferenceClickArea"));
        // Left1 names Right1 before that node exists, so the paths can only be resolved once the
        // whole loop has run; Play() comes after it.
        scene.Add<DifferenceClickArea>(area, {{"_activatedObject", "Canvas/Full/" + name + "/Mark"},
                                              {"_oppositeArea", "Canvas/Full/" + opposite}});
      }
    }
    scene.Node("Plain", {0, -400});
    scene.Play();
    // Each report is written to the journal under the name of the area that raised it, which tells
    // the tapped side from the opposite one.
    for (const char* name : {"Left1", "Right1", "Left2", "Right2"}) journal.Listen(Area(name).OnClicked, name);
  }
  Engine::SceneNode& Node(const std::string& name) const { return *scene.Full->Find(name); }
  // Both lookups are dereferenced unchecked, so the name must be that of an area; "Plain" has
  // none.
  DifferenceClickArea& Area(const std::string& name) const { return *Node(name).GetComponent<DifferenceClickArea>(); }
  bool Marked(const std::string& name) const { return Node(name).Find("Mark")->ActiveSelf(); }
  void Tap(const std::string& name) {
    scene.Driver.TapNode(Node(name));
    scene.World.Frames(1);
  }
  /// A condition over every area (and one node without an area), initialised as the graph does.
  std::unique_ptr<Vexalo::NDifferencesFound> Condition(int target) const {
    auto condition = std::make_unique<Vexalo::NDifferencesFound>();
    condition->TargetCount = target;
    // "Plain" stands in the middle on purpose of the checks: Left2 comes after it and must still
    // be counted.
    for (const char* name : {"Left1", "Right1", "Plain", "Left2", "Right2"})
      condition->DifferenceAreas.emplace_back(Engine::Ref<Engine::SceneNode>(&Node(name)));
    // EXPECT and not ASSERT, because a fatal GoogleTest assertion can only be used in a function
    // that returns void.
    EXPECT_EQ(condition->Init(), "");
    return condition;
  }

  LevelScene scene;
  Journal journal;
};

TEST_F(Differences, AllMarksStartHidden) {
  for (const char* name : {"Left1", "Right1", "Left2", "Right2"}) EXPECT_FALSE(Marked(name)) << name;
}

TEST_F(Differences, ATapInEitherPictureMarksBothAndIsReportedOnceByTheTappedArea) {
  struct Case {
    const char* Tapped;
    const char* Opposite;
  };
  // The two cases use different differences, since the first one stays found for the rest of the
  // test.
  for (const Case& c : {Case{"Left1", "Right1"}, Case{"Right2", "Left2"}}) {
    SCOPED_TRACE(c.Tapped);
    journal.Lines.clear();
    Tap(c.Tapped);
    EXPECT_TRUE(Marked(c.Tapped));
    EXPECT_TRUE(Marked(c.Opposite));
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{c.Tapped}));
    // Neither picture takes the found difference again.
    Tap(c.Tapped);
    Tap(c.Opposite);
    // Calls the area directly, past its disabled Button, so the area itself must refuse a second
    // find.
    Area(c.Opposite).OnClick();
    EXPECT_EQ(journal.Lines.size(), 1u);
    EXPECT_FALSE(Node(c.Tapped).GetComponent<Engine::Button>()->Enabled());
    EXPECT_FALSE(Node(c.Opposite).GetComponent<Engine::Button>()->Enabled());
  }
}

TEST_F(Differences, TheConditionCountsEveryFindSinceInitWhetherActiveOrNot) {
  auto condition = Condition(2);
  // Counts already, so the subscription is made by Init and not by Enable. Both sides of the
  // difference are in the list, yet the find counts as one because only the tapped area reports
  // it.
  Tap("Right1");  // not enabled yet
  EXPECT_EQ(condition->Current(), 1);
  // Enabling and disabling subscribes nothing more: one find still counts once.
  condition->Enable();
  condition->Disable();
  condition->Enable();
  EXPECT_FALSE(condition->Check());
  Tap("Left2");
  EXPECT_EQ(condition->Current(), 2);
  EXPECT_TRUE(condition->Check());
}

TEST_F(Differences, ATargetOfZeroHoldsAtOnce) {
  auto condition = Condition(0);
  condition->Enable();
  EXPECT_TRUE(condition->Check());
}

// Rows with equal Before and After are texts that must stay as they are. 99999999999 does not fit
// a 32-bit int and is left alone, while 2147483647 does fit and becomes 2147483648, so the sum
// needs a wider type than int.
struct TextChange {
  const char* Before;
  int Delta;
  const char* After;
};
// A whole number with an optional sign and blanks around it changes; anything else stays.
constexpr TextChange TextChanges[] = {
    {"7", -2, "5"},
    {"0", -3, "-3"},
    {" -4 ", 10, "6"},
    {"+3", 1, "4"},
    {"abc", 1, "abc"},
    {"12a", 1, "12a"},
    {"1 2", 1, "1 2"},
    {"", 1, ""},
    {"-", 1, "-"},
    {"+-1", 1, "+-1"},
    {"3.5", 1, "3.5"},
    {"99999999999", 1, "99999999999"},
    {"2147483647", 1, "2147483648"},
};

TEST(ChangeTextValueButton, AddsItsDeltaToAWholeNumberAndLeavesOtherTextAlone) {
  for (const TextChange& change : TextChanges) {
    SCOPED_TRACE(std::string("'") + change.Before + "' + " + std::to_string(change.Delta));
    LevelScene scene;
    Engine::SceneNode& label = scene.Node("Label", {0, 300});
    scene.Add<Engine::TextLabel>(label).SetText(change.Before);
    Engine::SceneNode& button = scene.Picture("Button", {0, 0});
    // No "_onClick" is given: the component added next listens to the Button on its own node.
    scene.Add<Engine::Button>(button);
    scene.Add<ChangeTextValueButton>(button, {{"_label", "Canvas/Full/Label"}, {"_deltaValue", change.Delta}});
    scene.Play();
    scene.Driver.TapNode(button);
    // The result is written afresh, without the old blanks or plus sign: " -4 " plus 10 becomes
    // "6", and "+3" plus 1 becomes "4".
    EXPECT_EQ(label.GetComponent<Engine::TextLabel>()->Text(), change.After);
  }
}

TEST(ChangeTextValueButton, ListensOnlyWhileEnabled) {
  LevelScene scene;
  Engine::SceneNode& label = scene.Node("Label", {0, 300});
  scene.Add<Engine::TextLabel>(label).SetText("1");
  Engine::SceneNode& button = scene.Picture("Button", {0, 0});
  auto& click = scene.Add<Engine::Button>(button);
  auto& adder = scene.Add<ChangeTextValueButton>(button, {{"_label", "Canvas/Full/Label"}, {"_deltaValue", 1}});
  scene.Play();
  adder.SetEnabled(false);
  click.Click();
  adder.SetEnabled(true);
  click.Click();
  // Starting from 1, the click while disabled adds nothing and the one after adds 1. Hearing the
  // first click, or subscribing twice on enabling, would give 3.
  EXPECT_EQ(label.GetComponent<Engine::TextLabel>()->Text(), "2") << "one click heard, once";
}

TEST(SwitchButton, EachClickShowsTheOtherObject) {
  LevelScene scene;
  scene.Node("On", {0, 300});
  scene.Node("Off", {0, 400}).SetActive(false);
  Engine::SceneNode& button = scene.Picture("Button", {0, 0});
  scene.Add<Engine::Button>(button, CallOnClick("Canvas/Full/Button", "SwitchButton"));
  scene.Add<SwitchButton>(button, {{"_on", "Canvas/Full/On"}, {"_off", "Canvas/Full/Off"}});
  scene.Play();
  Engine::SceneNode& on = *scene.Full->Find("On");
  Engine::SceneNode& off = *scene.Full->Find("Off");
  // "On" is shown at the start, so the first tap hides it, the second brings it back and the third
  // hides it again; "Off" is always the reverse.
  for (bool onShown : {false, true, false}) {
    scene.Driver.TapNode(button);
    EXPECT_EQ(on.ActiveSelf(), onShown);
    EXPECT_EQ(off.ActiveSelf(), !onShown);
  }
}

}  // namespace
}  // namespace LevelsTesting
