// The queue between the ad service's thread and the frame loop under load: thousands of reports
// delivered while frames run, each handled once, in order, one per frame. Built to run clean under
// the thread sanitizer.
#include "tests/services/AdTestGame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Vexalo;
using namespace Vexalo::Testing;

// One thread injects reports while this one runs frames. The two vectors have no lock, so the
// handler has to run on the thread that runs the frames.
TEST(AdvertisingStress, ThousandsOfReportsFromTheServiceThreadAreHandledInOrderOnePerFrame) {
  constexpr int Count = 3000;
  AdTestGame game;
  std::vector<bool> handled;
  std::vector<std::int64_t> frames;
  Engine::Connections kept;
  kept.push_back(game.Ads->RewardedVideoAvailabilityChanged.Add([&](bool available) {
    handled.push_back(available);
    frames.push_back(game.World.GetTime().FrameCount());
  }));

  std::atomic<bool> go{false};
  std::thread producer([&] {
    while (!go.load()) std::this_thread::yield();
    for (int i = 0; i < Count; ++i) {
      Engine::AdNotice notice;
      notice.What = Engine::AdNotice::Kind::RewardedAvailabilityChanged;
      // Gives true, false, false, true and so on. The equal neighbours show that repeated values
      // are not merged, and a report lost or swapped shifts the pattern.
      notice.Available = i % 3 == 0;
      game.Service->InjectNotice(notice);
      if (i % 64 == 0) std::this_thread::yield();
    }
  });
  go = true;
  // A lost report would otherwise keep the loop running for ever; after 20 seconds it ends and the
  // size check fails instead.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (static_cast<int>(handled.size()) < Count && std::chrono::steady_clock::now() < deadline) {
    game.World.Frames(1);
    (void)game.Ads->IsRewardedVideoAvailable();  // the frame loop keeps calling into the service meanwhile
  }
  // Joined before any assertion: a failing ASSERT returns from the test, and destroying a thread
  // that is still joinable ends the process.
  producer.join();
  game.Settle();

  ASSERT_EQ(handled.size(), static_cast<std::size_t>(Count));
  for (int i = 0; i < Count; ++i) ASSERT_EQ(handled[i], i % 3 == 0) << "report " << i << " out of order";
  for (std::size_t i = 1; i < frames.size(); ++i) ASSERT_GT(frames[i], frames[i - 1]) << "two reports in one frame";
}

TEST(AdvertisingStress, HundredsOfRewardedVideosInARowEachRewardOnce) {
  constexpr int Videos = 200;
  AdTestGame game;
  int granted = 0;
  for (int i = 0; i < Videos; ++i) {
    ASSERT_TRUE(game.FramesUntil([&] { return game.Adapter().IsRewardedVideoAvailable(); })) << "video " << i;
    game.Adapter().ShowRewardedVideo([&] { ++granted; }, AdPlacement::NeedMoreCoins);
    // Waits for this video's reward before the next one is asked for, so a missing reward is
    // pinned to its video.
    ASSERT_TRUE(game.FramesUntil([&] { return granted == i + 1; })) << "video " << i;
  }
  game.Settle();
  EXPECT_EQ(granted, Videos);
  EXPECT_EQ(game.World.GetTime().TimeScale(), 1.0f);
  int completions = 0;
  // Adds 1 for each matching line. The empty default lets lines without a name, such as design
  // events, pass without throwing.
  for (const auto& line : game.AnalyticsLines()) completions += line.value("name", "") == "Complete Show Ads";
  EXPECT_EQ(completions, Videos);
}
