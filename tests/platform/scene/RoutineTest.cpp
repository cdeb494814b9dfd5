// Routines: when they run, what they wait for, and how they stop.
#include "tests/support/TestWorld.h"

#include "platform/scene/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;

namespace {

// Sets a flag when destroyed, to prove a stopped routine's locals are destroyed.
struct LocalProbe {
  // Points at a flag owned by the test, which can still read it once the routine and this probe
  // are gone.
  bool* Destroyed;
  ~LocalProbe() { *Destroyed = true; }
};

// Each routine here appends words to Steps, many with the frame number, so a test can check both
// order and timing by comparing one list.
class Host : public Component {
 public:
  std::vector<std::string> Steps;

  Routine Seconds(double seconds) {
    Steps.push_back("begin");
    co_await WaitSeconds(seconds);
    Steps.push_back("after " + std::to_string(GetTime().FrameCount()));
  }

  Routine Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Steps.push_back("frame " + std::to_string(GetTime().FrameCount()));
      co_await NextFrame();
    }
    Steps.push_back("done");
  }

  Routine Forever(bool* localsDestroyed) {
    // The loop below has no exit, so this local is destroyed only when the routine is stopped from
    // outside.
    LocalProbe probe{localsDestroyed};
    for (;;) {
      ++Ticks;
      co_await NextFrame();
    }
  }

  Routine WaitForOther(RoutineHandle other) {
    co_await WaitFor(other);
    Steps.push_back("other ended at " + std::to_string(GetTime().FrameCount()));
  }

  Routine Nested() {
    Steps.push_back("outer");
    // Awaits the inner routine directly, without a StartRoutine call of its own; its steps land in
    // the same Steps list.
    co_await Frames(2);
    Steps.push_back("outer again");
  }

  Routine Until(const bool* flag) {
    // The lambda copies the pointer, not the value, so each test of the predicate sees the
    // caller's current flag. The flag must outlive the routine.
    co_await WaitUntil([flag] { return *flag; });
    Steps.push_back("flag at " + std::to_string(GetTime().FrameCount()));
  }

  Routine StopsItself() {
    Steps.push_back("before");
    StopAllRoutines();
    co_await WaitUntil([] { return true; });  // would go straight on if the routine were still running
    Steps.push_back("never");
  }

  Routine AtEndOfFrame() {
    co_await EndOfFrame();
    Steps.push_back("end of frame " + std::to_string(GetTime().FrameCount()));
  }

  // Counts the pass that runs inside StartRoutine too, so it is one more than the number of frames
  // that resumed the routine.
  int Ticks = 0;
  bool LogLate = false;

 protected:
  void LateUpdate() override {
    if (LogLate) Steps.push_back("late " + std::to_string(GetTime().FrameCount()));
  }
};

// Uses up frame 1, so a routine a test starts next records 1 for its first step and resumes in
// frame 2 at the earliest.
Host& MakeHost(TestWorld& world) {
  auto& host = world.CreateNode("Host").AddComponent<Host>();
  world.Frames(1);  // frame 1: the host starts
  return host;
}

}  // namespace

TEST(Routine, RunsAtOnceUntilItsFirstWaitThenOncePerFrame) {
  TestWorld world;
  Host& host = MakeHost(world);
  host.LogLate = true;
  host.StartRoutine(host.Frames(2));
  EXPECT_THAT(host.Steps, ElementsAre("frame 1"));
  // Frame 2 resumes the loop for its second pass; frame 3 resumes it with i at 2, which ends the
  // loop and adds "done".
  world.Frames(2);
  EXPECT_THAT(host.Steps, ElementsAre("frame 1", "frame 2", "late 2", "done", "late 3"))
      << "routines resume after Update and before LateUpdate";
}

TEST(Routine, WaitSecondsResumesInTheFirstFrameAtOrPastTheTime) {
  TestWorld world;
  Host& host = MakeHost(world);
  host.StartRoutine(host.Seconds(0.05));
  // Drops "begin", which was already added inside StartRoutine.
  host.Steps.clear();
  world.Frames(10, 0.02);  // game time 0.0367 -> +0.02 each frame
  // Began at t = 1/60 (frame 1); due at 0.0667: frames 2..4 reach 0.0367, 0.0567, 0.0767.
  EXPECT_THAT(host.Steps, ::testing::Contains("after 4"));
}

TEST(Routine, WaitSecondsStandsStillAtTimeScaleZero) {
  TestWorld world;
  Host& host = MakeHost(world);
  host.StartRoutine(host.Seconds(0.1));
  world.GetTime().SetTimeScale(0.0f);
  world.Frames(120);
  EXPECT_THAT(host.Steps, ElementsAre("begin")) << "two real seconds passed, no game time";
  world.GetTime().SetTimeScale(1.0f);
  // The wait of 0.1 s needs six frames of 1/60 s. Five give 0.083, and the two below bring it to
  // 0.117, so the test does not depend on how exactly 0.1 is rounded.
  world.Frames(5);  // 0.083 s of game time
  EXPECT_THAT(host.Steps, ElementsAre("begin"));
  world.Frames(2);
  EXPECT_EQ(host.Steps.size(), 2u);
}

TEST(Routine, ZeroSecondWaitStillWaitsForTheNextFrame) {
  TestWorld world;
  Host& host = MakeHost(world);
  host.LogLate = true;
  host.StartRoutine(host.Seconds(0));
  EXPECT_THAT(host.Steps, ElementsAre("begin"));
  world.Frames(1);
  EXPECT_THAT(host.Steps, ElementsAre("begin", "after 2", "late 2"));
}

TEST(Routine, WaitingOnAnotherRoutineResumesOnceItEndsOrIsStopped) {
  TestWorld world;
  Host& host = MakeHost(world);
  RoutineHandle worker = host.StartRoutine(host.Frames(3));
  host.StartRoutine(host.WaitForOther(worker));
  // The worker notes frames 1, 2 and 3 and ends in frame 4; the waiter, started after it, goes on
  // in that same frame.
  world.Frames(5);
  EXPECT_THAT(host.Steps, ::testing::Contains("other ended at 4"));

  bool destroyed = false;
  RoutineHandle forever = host.StartRoutine(host.Forever(&destroyed));
  host.StartRoutine(host.WaitForOther(forever));
  world.Frames(1);
  forever.Stop();
  // Checked before another frame runs: Stop destroys the locals at once, while the waiter goes on
  // only in the next frame.
  EXPECT_TRUE(destroyed);
  world.Frames(1);
  EXPECT_EQ(host.Steps.back(), "other ended at " + std::to_string(world.GetTime().FrameCount()));
}

TEST(Routine, AwaitingARoutineRunsItOnTheSameHost) {
  TestWorld world;
  Host& host = MakeHost(world);
  host.LogLate = true;
  host.StartRoutine(host.Nested());
  // The inner routine's first step also runs inside StartRoutine, so "outer" and "frame 1" are
  // both there before these frames.
  world.Frames(2);
  EXPECT_THAT(host.Steps, ElementsAre("outer", "frame 1", "frame 2", "late 2", "done", "outer again", "late 3"))
      << "the outer routine goes on in the frame the inner one ends";
}

TEST(Routine, StopsWhenItsComponentIsDisabledAndDestroysItsLocals) {
  TestWorld world;
  Host& host = MakeHost(world);
  bool destroyed = false;
  RoutineHandle handle = host.StartRoutine(host.Forever(&destroyed));
  world.Frames(2);
  // One tick from StartRoutine and one from each of the two frames.
  EXPECT_EQ(host.Ticks, 3);
  host.SetEnabled(false);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(handle.IsRunning());
  host.SetEnabled(true);
  world.Frames(2);
  EXPECT_EQ(host.Ticks, 3) << "re-enabling does not bring a stopped routine back";
}

TEST(Routine, StopsWhenItsNodeIsDeactivatedOrDestroyed) {
  TestWorld world;
  Host& host = MakeHost(world);
  bool first = false, second = false;
  host.StartRoutine(host.Forever(&first));
  host.Node().SetActive(false);
  EXPECT_TRUE(first);
  // The node must be active again before the second start, since a component that is not enabled
  // refuses routines.
  host.Node().SetActive(true);
  host.StartRoutine(host.Forever(&second));
  world.Destroy(host.Node());
  // Destroy is deferred, unlike SetActive above, so a frame has to pass before the routine's
  // locals are gone.
  world.Frames(1);
  EXPECT_TRUE(second);
}

TEST(Routine, ARoutineThatStopsItselfRunsNoFurtherStep) {
  TestWorld world;
  Host& host = MakeHost(world);
  host.Steps.clear();
  // The body stops itself while StartRoutine is still running it, so the handle that comes back
  // already belongs to a stopped routine.
  RoutineHandle handle = host.StartRoutine(host.StopsItself());
  EXPECT_THAT(host.Steps, ElementsAre("before"));
  EXPECT_FALSE(handle.IsRunning());
  world.Frames(2);
  EXPECT_THAT(host.Steps, ::testing::Not(::testing::Contains("never")));
  EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

TEST(Routine, WaitUntilTestsAtOnceThenOncePerFrame) {
  TestWorld world;
  Host& host = MakeHost(world);
  bool flag = true;
  host.Steps.clear();
  host.StartRoutine(host.Until(&flag));
  EXPECT_THAT(host.Steps, ElementsAre("flag at 1")) << "an already true predicate does not suspend";
  flag = false;
  host.StartRoutine(host.Until(&flag));
  // Frames 2 and 3 test the predicate and find it false; frame 4 is the first to see it true.
  world.Frames(2);
  flag = true;
  world.Frames(1);
  EXPECT_THAT(host.Steps, ElementsAre("flag at 1", "flag at 4"));
}

TEST(Routine, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  TestWorld world;
  Host& host = MakeHost(world);
  host.LogLate = true;
  // Frame 1 is already over here, so the next end of frame is that of frame 2.
  host.StartRoutine(host.AtEndOfFrame());
  world.Frames(1);
  EXPECT_THAT(host.Steps, ElementsAre("late 2", "end of frame 2"));
}

TEST(Routine, StartingOnADisabledComponentLogsAndReturnsAnEmptyHandle) {
  TestWorld world;
  Host& host = MakeHost(world);
  host.SetEnabled(false);
  LogCapture log;
  // Calling Frames only creates the routine. Its body does not begin until it is started, which is
  // why Steps stays empty after the refusal.
  RoutineHandle handle = host.StartRoutine(host.Frames(1));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_TRUE(host.Steps.empty());
}

namespace {
class StartsInAwake : public Component {
 public:
  int Steps = 0;

 protected:
  void Awake() override { StartRoutine(Count()); }

 private:
  Routine Count() {
    for (;;) {
      ++Steps;
      co_await NextFrame();
    }
  }
};
}  // namespace

TEST(Routine, CanBeStartedFromAwake) {
  TestWorld world;
  LogCapture log;
  auto& component = world.CreateNode("N").AddComponent<StartsInAwake>();
  world.Frames(2);
  // One step from Awake, which runs before the first frame, then one for each of the two frames.
  EXPECT_EQ(component.Steps, 3);
  EXPECT_TRUE(log.Errors().empty());
}
