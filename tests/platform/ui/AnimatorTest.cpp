/*
 * Drives animators through their states and checks the current state, the normalized time, the
 * pending triggers and the track values. Most tests share a four-state controller and run whole
 * frames of a test world, so that start, update and time scale take part. The track tests call
 * Advance directly to choose exact time steps. Throughout, an update takes at most one transition
 * per layer, a state is entered at time 0, and a trigger stays pending until a transition uses it.
 */
#include "platform/scene/Log.h"
#include "platform/ui/Animator.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// A hammer mark: idle until affordable ("HammerOn"), then built ("Build", a half-second state that
// ends in "Completed" by exit time); "Completed" also comes from any state.
std::shared_ptr<const AnimatorController> HammerController(float buildLength = 0.5f) {
  AnimatorLayer layer;
  layer.Name = "Base";
  // Each state is given as name, length in seconds, loop flag, speed and tracks. Only the build
  // length varies, because the exit-time test needs several lengths.
  layer.States = {{"Hammer_Idle", 1.0f, true, 1.0f, {}},
                  {"Hammer_HammerOn", 1.0f, true, 1.0f, {}},
                  {"Hammer_Build", buildLength, false, 1.0f, {}},
                  {"Hammer_Completed", 1.0f, false, 1.0f, {}}};
  layer.DefaultState = "Hammer_Idle";
  AnimatorTransition on{.From = "Hammer_Idle", .To = "Hammer_HammerOn", .Trigger = "HammerOn"};
  AnimatorTransition build{.From = "Hammer_HammerOn", .To = "Hammer_Build", .Trigger = "Build"};
  // The exit time is counted in plays of the state, not in seconds: 1.0 means once through,
  // whatever buildLength is. This transition has no trigger.
  AnimatorTransition done{.From = "Hammer_Build", .To = "Hammer_Completed", .HasExitTime = true, .ExitTime = 1.0f};
  // Without CanTransitionToSelf = false, a second "Completed" trigger would match while the state
  // is already playing and start it again.
  AnimatorTransition completed{
      .FromAnyState = true, .To = "Hammer_Completed", .Trigger = "Completed", .CanTransitionToSelf = false};
  layer.Transitions = {on, build, done, completed};
  auto controller = std::make_shared<AnimatorController>("Hammer", std::vector<AnimatorLayer>{layer});
  // A mistake in this shared data shows up here, in each test that uses it, and not as a puzzling
  // state later on.
  EXPECT_TRUE(controller->Problems().empty());
  return controller;
}

class AnimatorFixture : public ::testing::Test {
 protected:
  // Initializers run in declaration order, so the world has to be declared before the animator
  // reference. The component belongs to a node of that world, and the controller is in place
  // before the first frame.
  AnimatorFixture() : animator(world.CreateNode("Mark").AddComponent<Animator>()) {
    animator.SetController(HammerController());
  }
  TestWorld world;
  Animator& animator;
};

}  // namespace

TEST_F(AnimatorFixture, StartsInTheDefaultState) {
  EXPECT_EQ(animator.CurrentStateName(0), "Hammer_Idle");
  EXPECT_TRUE(animator.IsInState(0, "Hammer_Idle"));
  EXPECT_FALSE(animator.IsInState(0, "Hammer_HammerOn"));
  world.Frames(3);
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_Idle");
}

TEST_F(AnimatorFixture, TakingATransitionConsumesItsTrigger) {
  world.Frames(1);
  animator.SetTrigger("HammerOn");
  EXPECT_TRUE(animator.IsTriggerSet("HammerOn"));
  world.Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_HammerOn");
  EXPECT_FALSE(animator.IsTriggerSet("HammerOn"));
}

TEST_F(AnimatorFixture, TriggerStaysSetUntilATransitionUsesIt) {
  world.Frames(1);
  animator.SetTrigger("Build");  // nothing leaves Idle on "Build"
  world.Frames(10);
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_Idle");
  EXPECT_TRUE(animator.IsTriggerSet("Build"));

  animator.SetTrigger("HammerOn");
  world.Frames(1);  // one transition per frame
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_HammerOn");
  EXPECT_TRUE(animator.IsTriggerSet("Build"));
  world.Frames(1);  // the waiting trigger now has its transition
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_Build");
  EXPECT_FALSE(animator.IsTriggerSet("Build"));
}

TEST_F(AnimatorFixture, ResetTriggerWithdrawsIt) {
  world.Frames(1);
  animator.SetTrigger("HammerOn");
  animator.ResetTrigger("HammerOn");
  // Had the trigger survived the reset, the first of these frames would have moved on to
  // "Hammer_HammerOn".
  world.Frames(2);
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_Idle");
}

TEST(Animator, ExitTimeTransitionFiresInTheFrameTheStateHasPlayedItsLength) {
  // Lengths in frames at 60 frames a second; 0.3 and 0.1 are not exact in binary, and 30 frames of
  // 1/60 s sum to a hair under 0.5.
  const struct {
    float Length;
    int Frames;
  } cases[] = {{0.5f, 30}, {0.3f, 18}, {0.1f, 6}, {1.0f, 60}};
  for (const auto& c : cases) {
    TestWorld world;
    auto& animator = world.CreateNode("Mark").AddComponent<Animator>();
    animator.SetController(HammerController(c.Length));
    animator.Play("Hammer_Build");
    // One frame short of the length, the state must still be playing. For 0.5 s that is 29 of 30
    // frames, a normalized time of about 0.967. The next frame has to complete it even though the
    // summed frame times may fall just below the length.
    world.Frames(c.Frames - 1);  // the first frame runs Start and then the first Update
    EXPECT_EQ(animator.CurrentStateName(), "Hammer_Build") << c.Length;
    EXPECT_NEAR(animator.NormalizedTime(), (c.Frames - 1.0) / c.Frames, 1e-5) << c.Length;
    world.Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Hammer_Completed") << c.Length;
    // The new state starts at 0, with no time carried over from the one before.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f) << c.Length;
  }
}

TEST_F(AnimatorFixture, CompletingFromAnyStateDoesNotRestartCompleted) {
  world.Frames(1);
  animator.SetTrigger("Completed");
  world.Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_Completed");
  // Six frames are about 0.1 s of a 1 s state. The time is then clearly above 0 but far from the
  // end, so a restart would show as a drop.
  world.Frames(6);
  const float before = animator.NormalizedTime();
  animator.SetTrigger("Completed");
  world.Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_Completed");
  EXPECT_GT(animator.NormalizedTime(), before);  // not restarted
}

TEST_F(AnimatorFixture, TimeScaleZeroFreezesStateTimeAndTransitions) {
  animator.Play("Hammer_Build");
  world.Frames(10);
  const float before = animator.NormalizedTime();
  world.GetTime().SetTimeScale(0.0f);
  animator.SetTrigger("Completed");
  // 120 frames would be 2 s, four times the build length, so an unfrozen animator would have left
  // by exit time as well as by the trigger.
  world.Frames(120);
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_Build");
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), before);
  EXPECT_TRUE(animator.IsTriggerSet("Completed"));

  world.GetTime().SetTimeScale(1.0f);
  // Only about a third of the build has been played, so it is the waiting trigger and not the exit
  // time that moves the state on.
  world.Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_Completed");
}

TEST_F(AnimatorFixture, UnscaledModeRunsWhileGameTimeIsFrozen) {
  // With the time scale at 0, the transition below can only happen if the animator runs on
  // unscaled time.
  animator.SetUpdateMode(Animator::UpdateMode::UnscaledTime);
  world.GetTime().SetTimeScale(0.0f);
  world.Frames(1);
  animator.SetTrigger("HammerOn");
  world.Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_HammerOn");
}

TEST_F(AnimatorFixture, UnknownTriggerIsIgnoredAndUnknownStateIsLogged) {
  LogCapture log;
  world.Frames(1);
  animator.SetTrigger("Explode");
  EXPECT_FALSE(animator.IsTriggerSet("Explode"));
  animator.Play("Hammer_Nowhere");
  // The controller has a single layer, so index 3 is out of range. This call and the one above
  // give the two expected errors. Both leave the state alone, and the unknown trigger logs
  // nothing.
  animator.Play("Hammer_Build", 3);
  world.Frames(2);
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_Idle");
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_NE(log.Errors()[0].find("Hammer_Nowhere"), std::string::npos);
  // Asking about a layer that does not exist gives an empty name or false.
  EXPECT_EQ(animator.CurrentStateName(3), "");
  EXPECT_FALSE(animator.IsInState(3, "Hammer_Idle"));
}

TEST_F(AnimatorFixture, PlaySwitchesAtOnceAndKeepsTriggers) {
  // Nothing leaves "Hammer_Idle" on "Build", so the trigger is still pending when Play jumps to
  // the state that does use it. The following frame then takes that transition.
  animator.SetTrigger("Build");
  animator.Play("Hammer_HammerOn", 0, 0.5f);
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_HammerOn");
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
  world.Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_Build");
}

TEST_F(AnimatorFixture, DisablingReturnsToTheDefaultStateUnlessAskedToKeepIt) {
  world.Frames(1);
  animator.Play("Hammer_Completed");
  animator.SetTrigger("HammerOn");
  // No frame runs between switching off and on, so the return to the default state and the
  // clearing of triggers must come from the switch itself.
  animator.Node().SetActive(false);
  animator.Node().SetActive(true);
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_Idle");
  EXPECT_FALSE(animator.IsTriggerSet("HammerOn"));

  animator.SetKeepStateOnDisable(true);
  animator.Play("Hammer_Completed");
  // This time the component is disabled rather than its node, and the state survives because
  // keeping it was asked for.
  animator.SetEnabled(false);
  animator.SetEnabled(true);
  EXPECT_EQ(animator.CurrentStateName(), "Hammer_Completed");
}

TEST(Animator, WithoutControllerEverythingIsQuiet) {
  TestWorld world;
  auto& animator = world.CreateNode("Empty").AddComponent<Animator>();
  // With no controller there is no trigger, state or track to find. Setting and asking must still
  // work and give empty results.
  animator.SetTrigger("Play");
  world.Frames(2);
  EXPECT_EQ(animator.CurrentStateName(), "");
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
  EXPECT_FALSE(animator.TrackValue("scale").has_value());
}

TEST(Animator, PropertyTracksFollowTheCurrentStateAndLayers) {
  // Layer 0: "Pulse" loops a scale track over 1 s, then "Still" has none. Layer 1 animates alpha,
  // and also scale, which then wins.
  AnimatorLayer base;
  base.States = {{"Pulse", 1.0f, true, 1.0f, {{"scale", AnimationCurve::Linear(0, 1, 1, 2)}}},
                 {"Still", 1.0f, false, 1.0f, {}}};
  base.Transitions = {{.From = "Pulse", .To = "Still", .Trigger = "Stop"}};
  AnimatorLayer overlay;
  overlay.States = {{"Idle", 1.0f, true, 1.0f, {}},
                    {"Fade",
                     2.0f,
                     false,
                     1.0f,
                     {{"alpha", AnimationCurve::Linear(0, 1, 2, 0)}, {"scale", AnimationCurve::Constant(0, 2, 9)}}}};
  overlay.Transitions = {{.FromAnyState = true, .To = "Fade", .Trigger = "Fade"}};
  auto controller = std::make_shared<AnimatorController>("Fx", std::vector<AnimatorLayer>{base, overlay});

  TestWorld world;
  auto& animator = world.CreateNode("Fx").AddComponent<Animator>();
  animator.SetController(controller);
  // The default state's track can be read before any time has passed, and gives its value at time
  // 0.
  EXPECT_FLOAT_EQ(*animator.TrackValue("scale"), 1.0f);

  animator.Advance(0.25);
  EXPECT_FLOAT_EQ(*animator.TrackValue("scale"), 1.25f);
  animator.Advance(1.0);  // loops: 1.25 s into a 1 s state
  EXPECT_FLOAT_EQ(*animator.TrackValue("scale"), 1.25f);
  // Layer 1 is in "Idle", which has no tracks, so alpha has no value at all rather than a default
  // one.
  EXPECT_FALSE(animator.TrackValue("alpha").has_value());

  animator.SetTrigger("Fade");
  animator.Advance(0.5);  // layer 1 enters Fade at time 0
  EXPECT_EQ(animator.CurrentStateName(1), "Fade");
  EXPECT_FLOAT_EQ(*animator.TrackValue("alpha"), 1.0f);
  // Both layers animate scale at this point, and the later layer's constant 9 replaces the looping
  // value of layer 0.
  EXPECT_FLOAT_EQ(*animator.TrackValue("scale"), 9.0f);
  // One second into the 2 s fade from 1 to 0 gives 0.5.
  animator.Advance(1.0);
  EXPECT_FLOAT_EQ(*animator.TrackValue("alpha"), 0.5f);
  animator.Advance(5.0);  // a non-looping state holds its end
  EXPECT_FLOAT_EQ(*animator.TrackValue("alpha"), 0.0f);

  animator.SetTrigger("Stop");
  animator.Advance(0.1);
  EXPECT_EQ(animator.CurrentStateName(0), "Still");
  EXPECT_EQ(animator.TrackValues().size(), 2u);  // alpha and scale, both from layer 1
}

TEST(AnimatorController, ReportsFaultyDataAndStillRuns) {
  AnimatorLayer layer;
  // The faults here are a second state named "A" and a length of -3. The default state and the
  // first three transitions below are also faulty, and only the last transition is sound.
  layer.States = {{"A", 1.0f, false, 1.0f, {}}, {"A", 1.0f, false, 1.0f, {}}, {"B", -3.0f, false, 1.0f, {}}};
  layer.DefaultState = "Missing";
  layer.Transitions = {{.From = "A", .To = "Nowhere", .Trigger = "Go"},
                       {.From = "Nowhere", .To = "B", .Trigger = "Go"},
                       {.From = "A", .To = "B"},  // neither trigger nor exit time
                       {.From = "A", .To = "B", .Trigger = "Next"}};
  const AnimatorController controller("Broken", {layer});
  EXPECT_EQ(controller.Problems().size(), 6u);  // duplicate, length, default, 3 transitions
  // Only the "Next" transition becomes a link, since the three faulty ones are left out. The
  // missing default falls back to the first state, and the negative length becomes 0.
  EXPECT_EQ(controller.Links(0).size(), 1u);
  EXPECT_EQ(controller.DefaultState(0), 0);
  EXPECT_EQ(controller.Layers()[0].States[2].Length, 0.0f);

  TestWorld world;
  auto& animator = world.CreateNode("N").AddComponent<Animator>();
  animator.SetController(std::make_shared<AnimatorController>("Broken", std::vector<AnimatorLayer>{layer}));
  // The controller still runs with what is left: it starts in "A" and follows the one remaining
  // link to "B".
  animator.SetTrigger("Next");
  animator.Advance(0.1);
  EXPECT_EQ(animator.CurrentStateName(), "B");
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);  // a 0-length state is done at once
}
