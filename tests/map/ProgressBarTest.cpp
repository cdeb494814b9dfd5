// The two hammer bars: the location screen's marks (placed, hidden, affordable, built and being
// built) and fill, and the win screen's eased fill with its label, effect and callback, including
// the one-stage location and the target of 0.
#include "map/BuildingProgressBar.h"
#include "map/LocationProgressBar.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Engine::Testing::TestWorld;
using ::testing::ElementsAre;
using namespace Vexalo;

namespace {

/// The marks' animator: idle, then "HammerOn" leads to Hammer_HammerOn, "Build" and "Completed" to
/// their states.
std::shared_ptr<const Engine::AnimatorController> HammerAnimation() {
  using Engine::AnimatorTransition;
  // One layer is enough, and the transitions added below name their targets, so each state name
  // has to match in both lists.
  Engine::AnimatorLayer layer;
  layer.Name = "Base";
  for (const char* name : {"Hammer_Idle", "Hammer_HammerOn", "Hammer_Build", "Hammer_Completed"}) {
    Engine::AnimatorState state;
    state.Name = name;
    layer.States.push_back(state);
  }
  layer.DefaultState = "Hammer_Idle";
  for (const auto& [trigger, state] : {std::pair{"HammerOn", "Hammer_HammerOn"}, std::pair{"Build", "Hammer_Build"},
                                       std::pair{"Completed", "Hammer_Completed"}}) {
    AnimatorTransition link;
    // Starting from any state lets a lit mark go straight from Hammer_HammerOn to Hammer_Build
    // with a single link per trigger. With CanTransitionToSelf off, a repeated trigger does not
    // restart the state it leads to.
    link.FromAnyState = true;
    link.To = state;
    link.Trigger = trigger;
    link.CanTransitionToSelf = false;
    layer.Transitions.push_back(link);
  }
  return std::make_shared<const Engine::AnimatorController>("Hammer", std::vector{layer});
}

// Fixture with one bar, 400 units wide, whose marks come from a template. Bar is a raw pointer
// into a node that World owns after Attach, so it is usable only while World lives.
class BuildingBarTest : public ::testing::Test {
 protected:
  BuildingBarTest() {
    Engine::InstallUi(World);
    auto node = World.CreateDetached("Bar");
    auto& rect = *node->GetComponent<Engine::UiRect>();
    rect.SetSizeDelta({400.0f, 20.0f});
    auto& fill = node->AddComponent<Engine::Image>();
    Bar = &node->AddComponent<BuildingProgressBar>();
    Bar->Configure(&fill,
                   std::make_shared<Engine::FunctionTemplate>("Hammer",
                                                              [](Engine::SceneNode& root) {
                                                                // The template gives each root its own animator and
                                                                // controller, so a trigger sent to one mark cannot
                                                                // change the state read from another.
                                                                auto& animator = root.AddComponent<Engine::Animator>();
                                                                animator.SetController(HammerAnimation());
                                                                root.AddComponent<HammerComponent>().Configure(
                                                                    root.GetComponent<Engine::UiRect>(), &animator);
                                                              }),
                   &rect);
    World.Attach(std::move(node));
  }

  // Makes the calls of one screen opening in order: level counts, marks, then progress. The frame
  // at the end lets the animators act on their triggers before States() reads them.
  void Open(std::int32_t total, std::int32_t built, std::int32_t affordable) {
    Bar->SetLevels(total, built);
    Bar->CreateHammers();
    Bar->UpdateProgress(total, built, affordable);
    World.Frames(1);
  }
  // One entry per mark, in mark order. A switched-off mark reads "hidden" whatever its animator
  // holds, so a single list checks both visibility and animation.
  std::vector<std::string> States() const {
    std::vector<std::string> states;
    for (const auto& hammer : Bar->Hammers())
      states.push_back(hammer->Node().ActiveSelf() ? hammer->Node().GetComponent<Engine::Animator>()->CurrentStateName()
                                                   : "hidden");
    return states;
  }
  float Fill() const { return Bar->Node().GetComponent<Engine::Image>()->FillAmount(); }

  TestWorld World;
  BuildingProgressBar* Bar = nullptr;
};

TEST_F(BuildingBarTest, MarksRunEvenlyAlongTheBarAndTheFreeFirstOneIsHidden) {
  // Five marks leave four gaps on a 400 wide bar, so they stand 100 apart, from -200 to 200 around
  // the centre.
  Open(5, 1, 0);
  std::vector<float> xs;
  for (const auto& hammer : Bar->Hammers()) {
    xs.push_back(hammer->Node().GetComponent<Engine::UiRect>()->LocalPosition().x);
    // The position was just pushed, so size minus one is this mark's index: ids count up from 0
    // along the bar.
    EXPECT_EQ(hammer->Id(), static_cast<std::int32_t>(xs.size() - 1));
  }
  EXPECT_THAT(xs, ElementsAre(-200.0f, -100.0f, 0.0f, 100.0f, 200.0f));
  EXPECT_EQ(States()[0], "hidden");
}

TEST_F(BuildingBarTest, AffordableStagesLightUpAndBuildingOneOfThemPlaysBuild) {
  // One stage built and two affordable: marks 1 and 2 light up, while 3 and 4 stay idle. The free
  // first stage does not count towards the fill, which is (1 - 1) / (5 - 1) = 0.
  Open(5, 1, 2);
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_THAT(States(), ElementsAre("hidden", "Hammer_HammerOn", "Hammer_HammerOn", "Hammer_Idle", "Hammer_Idle"));

  Bar->UpdateProgress(5, 2, 1);  // the stage of mark 1 built, one more still paid for
  World.Frames(1);
  // Two of five built gives (2 - 1) / (5 - 1) = 0.25.
  EXPECT_FLOAT_EQ(Fill(), 0.25f);
  EXPECT_THAT(States(), ElementsAre("hidden", "Hammer_Build", "Hammer_HammerOn", "Hammer_Idle", "Hammer_Idle"));

  // With the same two stages built, mark 1 now shows Completed instead of Build: the build
  // animation belongs to a stage finished while the bar is showing, not to one already built when
  // it opens.
  Open(5, 2, 0);  // the next opening of the screen
  EXPECT_THAT(States(), ElementsAre("hidden", "Hammer_Completed", "Hammer_Idle", "Hammer_Idle", "Hammer_Idle"));
  EXPECT_EQ(Bar->Hammers().size(), 5u);  // the marks of the first opening are gone

  Open(5, 5, 0);
  EXPECT_EQ(Fill(), 1.0f);
}

TEST_F(BuildingBarTest, AOneStageLocationHasItsMarkInTheMiddleAndAFullBarOnceBuilt) {
  // With one stage, total - 1 is 0, so neither the spacing nor the fill can come from dividing by
  // it. The mark goes to the centre and the bar is either full or empty.
  Open(1, 1, 0);
  ASSERT_EQ(Bar->Hammers().size(), 1u);
  EXPECT_EQ(Bar->Hammers()[0]->Node().GetComponent<Engine::UiRect>()->LocalPosition().x, 0.0f);
  EXPECT_EQ(Fill(), 1.0f);
  Bar->UpdateProgress(1, 0, 0);
  EXPECT_EQ(Fill(), 0.0f);
}

// Fixture for the win screen's bar. The accessors look children up by name, so "Hammer" and
// "Percent" must stay the same in the constructor and in the lookups.
class LocationBarTest : public ::testing::Test {
 protected:
  LocationBarTest() {
    Engine::InstallUi(World);
    auto node = World.CreateDetached("Bar");
    auto& fill = node->AddComponent<Engine::Image>();
    Engine::SceneNode& hammerNode = node->CreateChild("Hammer");
    auto& hammer = hammerNode.AddComponent<Engine::Image>();
    Engine::SceneNode& labelNode = node->CreateChild("Percent");
    auto& label = labelNode.AddComponent<Engine::TextLabel>();
    Fx = &node->CreateChild("Fx");
    // The effect starts switched off, so a test that finds it active knows the bar turned it on.
    Fx->SetActive(false);
    Bar = &node->AddComponent<LocationProgressBar>();
    Bar->Configure(&fill, &hammer, &label, Fx);
    World.Attach(std::move(node));
  }
  std::string Label() const { return Bar->Node().Find("Percent")->GetComponent<Engine::TextLabel>()->Text(); }
  float Fill() const { return Bar->Node().GetComponent<Engine::Image>()->FillAmount(); }
  float HammerFill() const { return Bar->Node().Find("Hammer")->GetComponent<Engine::Image>()->FillAmount(); }

  TestWorld World;
  LocationProgressBar* Bar = nullptr;
  Engine::SceneNode* Fx = nullptr;
};

TEST_F(LocationBarTest, FillsFromTheHammersHeldToTheTargetAndShowsTheEffectFromOneHundredPercent) {
  int calls = 0;
  // From 3 hammers to 5 against a target of 4, after a delay of 1 second. The start is shown at
  // once, before the delay: 3 / 4 = 75%.
  Bar->Init(3, 5, 4, 1.0f, [&calls] { ++calls; });
  EXPECT_EQ(Label(), "75%");
  EXPECT_FLOAT_EQ(Fill(), 0.75f);
  World.RunFor(0.9);  // the delay
  EXPECT_EQ(Label(), "75%");
  EXPECT_FALSE(Fx->ActiveSelf());
  World.RunFor(0.2);  // 0.1 s into the 0.5 s fill: 3.4 hammers, give or take a frame
  // 3.4 / 4 is 85%. Two hammers in 0.5 s is one percent per 0.01 s, so the tolerance of 3 allows
  // about 0.03 s of frame rounding.
  EXPECT_NEAR(std::stoi(Label()), 85, 3) << Label();
  EXPECT_FALSE(Fx->ActiveSelf());
  World.RunFor(0.25);  // past 4 hammers
  EXPECT_EQ(Label(), "100%");
  EXPECT_TRUE(Fx->ActiveSelf());
  EXPECT_EQ(HammerFill(), 1.0f);
  // The label stops at 100% although the count is still on its way to 5, and the callback waits
  // for the end of the fill, not for the target.
  EXPECT_EQ(calls, 0);
  // Now 1.55 s in, past the 1 s delay and the 0.5 s fill. The further second below shows that the
  // callback does not repeat.
  World.RunFor(0.2);
  EXPECT_EQ(calls, 1);
  World.RunFor(1.0);
  EXPECT_EQ(calls, 1);

  Bar->Node().SetActive(false);
  // ActiveSelf is the effect's own flag, so the bar has to switch it off itself; being under an
  // inactive parent would not be enough.
  EXPECT_FALSE(Fx->ActiveSelf());
}

TEST_F(LocationBarTest, HammersAtOrPastTheTargetShowItReachedAtOnce) {
  // At the target, past it, and a target of 0 with and without hammers. The last two have no
  // usable ratio and count as reached.
  const struct {
    std::int32_t From, Target;
    const char* Label;
  } cases[] = {{4, 4, "100%"}, {9, 4, "100%"}, {0, 0, "100%"}, {3, 0, "100%"}};
  for (const auto& test : cases) {
    // Reset for each case, or the effect left on by the previous one would satisfy the check
    // below.
    Fx->SetActive(false);
    int calls = 0;
    Bar->Init(test.From, test.From + 2, test.Target, 1.0f, [&calls] { ++calls; });
    // No frame has run since Init, so the callback must have been called inside it, in spite of
    // the 1 second delay.
    EXPECT_EQ(calls, 1) << test.From << "/" << test.Target;
    EXPECT_EQ(Label(), test.Label) << test.From << "/" << test.Target;
    EXPECT_EQ(Fill(), 1.0f) << test.From << "/" << test.Target;
    EXPECT_TRUE(Fx->ActiveSelf()) << test.From << "/" << test.Target;
  }
  Bar->Init(5, 5, 5, 0.0f, nullptr);  // no callback given
  EXPECT_EQ(Label(), "100%");
}

}  // namespace
