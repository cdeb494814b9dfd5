// Time, fixed steps, the local clock, the random source and the log.
#include "tests/support/TestWorld.h"

#include "platform/scene/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using namespace Engine;
using namespace Engine::Testing;

namespace {
class FixedCounter : public Component {
 public:
  int Steps = 0;
  double SeenDelta = 0.0;

 protected:
  void FixedUpdate() override {
    ++Steps;
    SeenDelta = GetTime().DeltaTime();
  }
};
}  // namespace

TEST(Time, ScaledAndUnscaledTimeAndFrameCount) {
  TestWorld world;
  // Game time gains 30 x 0.1 = 3.0 here and 10 x 0.1 x 0.5 = 0.5 below, 3.5 in all; unscaled time
  // ignores the scale and reaches 4.0.
  world.Frames(30, 0.1);
  world.GetTime().SetTimeScale(0.5f);
  world.Frames(10, 0.1);
  const Time& time = world.GetTime();
  EXPECT_NEAR(time.GameTime(), 3.5, 1e-9);
  EXPECT_NEAR(time.UnscaledTime(), 4.0, 1e-9);
  EXPECT_NEAR(time.DeltaTime(), 0.05, 1e-9);
  EXPECT_EQ(time.FrameCount(), 40);
  // A negative scale is clamped to zero, so game time cannot run backwards.
  world.GetTime().SetTimeScale(-2.0f);
  EXPECT_EQ(time.TimeScale(), 0.0f);
}

TEST(Time, FixedStepsRunAtFiftyHertzOfGameTime) {
  TestWorld world;
  auto& counter = world.CreateNode("N").AddComponent<FixedCounter>();
  world.Frames(60);  // one second at 60 fps
  // Frames of 1/60 s do not line up with steps of 0.02 s, so the count may be off by one.
  EXPECT_NEAR(counter.Steps, 50, 1);
  EXPECT_DOUBLE_EQ(counter.SeenDelta, 0.02) << "inside a fixed step the frame time is the step length";
  const int before = counter.Steps;
  world.GetTime().SetTimeScale(0.0f);
  world.Frames(60);
  EXPECT_EQ(counter.Steps, before) << "no fixed steps while game time stands still";
  world.GetTime().SetTimeScale(1.0f);
  // Five seconds would owe 250 steps of 0.02 s, but one frame runs at most MaxFixedSteps.
  world.Frames(1, 5.0);  // a long stall does not snowball
  EXPECT_EQ(counter.Steps, before + World::MaxFixedSteps);
}

TEST(Time, TheLocalClockCanBeSetByTests) {
  TestWorld world;
  auto clock = std::make_unique<ManualClock>(std::chrono::sys_days{std::chrono::year{2026} / 12 / 23});
  // Taken before the move below. Moving the unique_ptr hands over ownership but leaves the clock
  // at the same address, so the reference stays usable while the world keeps it.
  ManualClock& manual = *clock;
  world.SetClock(std::move(clock));
  manual.Advance(std::chrono::hours(25));
  EXPECT_EQ(world.Clock().Now(), std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} + std::chrono::hours(1));
}

TEST(Random, IntegerRangeExcludesTheUpperBoundAndCoversTheRest) {
  Random random(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = random.Range(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 3);
    seen.insert(value);
  }
  // The five values are -2 to 2. The fixed seed makes the outcome repeat from run to run.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(random.Range(7, 7), 7) << "an empty range gives its lower end";
}

TEST(Random, FloatRangeIncludesBothEndsAndSeedsRepeat) {
  Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    const float value = a.Range(0.5f, 1.5f);
    ASSERT_GE(value, 0.5f);
    ASSERT_LE(value, 1.5f);
    // Both generators draw exactly once per pass, so they stay in step.
    ASSERT_EQ(value, b.Range(0.5f, 1.5f));
  }
  // A reversed range gives its first argument.
  EXPECT_EQ(a.Range(2.0f, 1.0f), 2.0f);
}

TEST(Log, CaptureRecordsLinesInOrderAndLevels) {
  LogCapture capture;
  Log::Info("apple {0}, button {1}, collected {2}", "Apple1", "Button", true);
  Log::Error("Sound event not found");
  EXPECT_THAT(capture.Infos(), ::testing::ElementsAre("apple Apple1, button Button, collected true"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Sound event not found"));
  {
    LogCapture inner;
    Log::Info("inner");
    EXPECT_EQ(inner.Lines().size(), 1u);
  }
  // Two lines from before the block and one from inside it.
  EXPECT_EQ(capture.Lines().size(), 3u) << "outer captures see lines of inner ones too";
}
