// The advertising adapter: the level threshold, forced mode, and game time while an advert is up.
#include "platform/scene/Log.h"
#include "tests/services/AdTestGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vexalo;
using namespace Vexalo::Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// 45 and 3 differ from the option defaults of 30 and 1, so they can only have come through the
// settings. The clock has not moved since construction, which makes the last comparison exact.
TEST(AdvertisingAdapter, InitAdsTakesTheGapAndTheLevelThreshold) {
  AdTestGame game({.InterstitialGap = 45, .LevelThreshold = 3});
  EXPECT_EQ(game.Ads->GetInterstitialTimer(), 45);
  EXPECT_EQ(game.Adapter().GameLevel(), 3);
  EXPECT_TRUE(game.Service->IsInitialized());
  EXPECT_EQ(game.Ads->TimeNextInterstitialAllowed(), game.Clock->Now() + std::chrono::seconds(45));
}

// The threshold is met when the completed count is equal or greater: 1 of 1 shows, 4 of 5 does
// not, and 0 of 0 shows without a completed level.
TEST(AdvertisingAdapter, InterstitialsWaitForTheLevelThreshold) {
  struct Case {
    int Completed;
    int Threshold;
    bool Shown;
  };
  for (const Case c : {Case{0, 1, false}, Case{1, 1, true}, Case{4, 1, true}, Case{4, 5, false}, Case{0, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.Completed) + " of " + std::to_string(c.Threshold));
    AdTestGame game({.LevelThreshold = c.Threshold});
    Saves::LevelComplete().SetValue(c.Completed);
    // With the timer out of the way, only the level count can hold the advert back.
    game.PassInterstitialGap();
    int opened = 0;
    Engine::Connections kept;
    kept.push_back(game.Ads->InterstitialAdOpened.Add([&] { ++opened; }));
    game.Adapter().ShowInterstitial(AdPlacement::PlayLevel);
    // Checked before Settle: the adapter sets the placement during the call itself, not when the
    // advert opens.
    EXPECT_EQ(game.Analytics().Placement(), c.Shown ? AdPlacement::PlayLevel : AdPlacement::Unknown)
        << "below the threshold the placement is left as it was";
    game.Settle();
    EXPECT_EQ(opened, c.Shown ? 1 : 0);
  }
}

// Forced mode needs both the development build and the saved value 1; each of the other three
// combinations plays a real video.
TEST(AdvertisingAdapter, ForcedModeGrantsRewardsAtOnceOnlyInADevelopmentBuild) {
  struct Case {
    bool Development;
    int Force;
    bool Forced;
  };
  for (const Case c : {Case{true, 1, true}, Case{true, 0, false}, Case{false, 1, false}, Case{false, 0, false}}) {
    SCOPED_TRACE(std::string(c.Development ? "development" : "release") + " force " + std::to_string(c.Force));
    AdTestGame game({.DevelopmentBuild = c.Development});
    Saves::ForceRewardedAds().SetValue(c.Force);
    Saves::LevelComplete().SetValue(5);
    // Five completed levels and an expired timer let the interstitial at the end of the loop show
    // in the rows that are not forced.
    game.PassInterstitialGap();
    int granted = 0;
    int opened = 0;
    Engine::Connections kept;
    kept.push_back(game.Ads->OnRewardedAdOpened.Add([&] { ++opened; }));
    kept.push_back(game.Ads->InterstitialAdOpened.Add([&] { ++opened; }));
    Engine::LogCapture log;
    game.Adapter().ShowRewardedVideo([&] { ++granted; }, AdPlacement::Tips);
    // Without forced mode the count is still 0 here, since the reward and the close have to pass
    // through the queue first. After Settle it is 1 in every row, so a forced grant is not
    // repeated.
    EXPECT_EQ(granted, c.Forced ? 1 : 0) << "forced: at once";
    EXPECT_EQ(log.Contains(Engine::LogLevel::Info, "Force rewarded ads successful"), c.Forced);
    game.Settle();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(opened, c.Forced ? 0 : 1) << "forced mode shows nothing";
    EXPECT_EQ(game.Analytics().Placement(), c.Forced ? AdPlacement::Tips : AdPlacement::Unknown)
        << "no advert event in forced mode, so the placement stays";

    // Both kinds of advert add to this counter, so it starts again before the interstitial.
    opened = 0;
    game.PassInterstitialGap();
    game.Adapter().ShowInterstitial(AdPlacement::PlayLevel);
    game.Settle();
    EXPECT_EQ(opened, c.Forced ? 0 : 1) << "forced mode suppresses interstitials";
  }
}

// Calling an empty std::function would throw, so the adapter has to check for one. The exact list
// of messages shows that nothing else was logged at Info level after the capture began.
TEST(AdvertisingAdapter, ForcedModeWithoutACallbackOnlyLogs) {
  AdTestGame game({.DevelopmentBuild = true});
  Saves::ForceRewardedAds().SetValue(1);
  Engine::LogCapture log;
  game.Adapter().ShowRewardedVideo({}, AdPlacement::LevelWin);
  game.Settle();
  EXPECT_THAT(log.Infos(), ElementsAre("Force rewarded ads successful"));
  EXPECT_THAT(game.AnalyticsLines(), IsEmpty());
}

TEST(AdvertisingAdapter, GameTimeStandsStillWhileAnAdvertIsUpAndRunsAtScaleOneAfterwards) {
  struct Case {
    const char* Name;
    Engine::AdPolicy Policy;
    bool Rewarded;  // a rewarded video (else an interstitial)
  };
  for (const Case c : {Case{"rewarded, watched", Engine::AdPolicy::Reward, true},
                       Case{"rewarded, not watched", Engine::AdPolicy::NoReward, true},
                       Case{"interstitial", Engine::AdPolicy::Reward, false}}) {
    SCOPED_TRACE(c.Name);
    AdTestGame game({.Policy = c.Policy});
    Saves::LevelComplete().SetValue(1);
    // A starting scale other than 1 tells a reset to 1 apart from a return to the earlier value.
    game.World.GetTime().SetTimeScale(0.5f);
    int granted = 0;
    int shows = 0;
    int closes = 0;
    game.Adapter().OnShowAds = [&] { ++shows; };
    game.Adapter().OnCloseAds = [&] { ++closes; };
    if (c.Rewarded) {
      game.Adapter().ShowRewardedVideo([&] { ++granted; }, AdPlacement::NeedMoreCoins);
    } else {
      // Only the interstitial is held back by the timer; the rewarded rows leave the clock alone.
      game.PassInterstitialGap();
      game.Adapter().ShowInterstitial(AdPlacement::PlayLevel);
    }
    ASSERT_TRUE(game.FramesUntil([&] { return shows == 1; }));
    EXPECT_EQ(game.World.GetTime().TimeScale(), 0.0f);
    // Sampled once the show hook has run and compared when the close hook has, so the frames
    // between them, the closing one included, may add nothing.
    const double frozen = game.World.GetTime().GameTime();
    ASSERT_TRUE(game.FramesUntil([&] { return closes == 1; }));
    EXPECT_EQ(game.World.GetTime().GameTime(), frozen) << "no game time passed while the advert was up";
    EXPECT_EQ(game.World.GetTime().TimeScale(), 1.0f) << "scale 1, not the 0.5 from before";
    // The reward is already granted when the close hook has run, because the module runs the
    // callback before it reports the close.
    EXPECT_EQ(granted, c.Policy == Engine::AdPolicy::Reward && c.Rewarded ? 1 : 0);
    game.World.Frames(1);
    EXPECT_GT(game.World.GetTime().GameTime(), frozen);
  }
}

// Showing the video uses up the one in stock, which gives false, and the refill gives true. The
// hook is set after the constructor has settled, so availability reported during start-up is not
// in the list.
TEST(AdvertisingAdapter, AvailabilityIsRelayed) {
  AdTestGame game;
  std::vector<bool> seen;
  game.Adapter().OnRewardedVideoAvailabilityChanged = [&](bool available) { seen.push_back(available); };
  game.Adapter().ShowRewardedVideo({}, AdPlacement::Tips);
  game.Settle();
  EXPECT_THAT(seen, ElementsAre(false, true));
}

TEST(AdvertisingAdapter, PlayingALevelAsksForTheInterstitialAfterTheLoadAndRestartingDoesNot) {
  AdTestGame game({.Levels = 3});
  // One completed level meets the default threshold of 1 and the timer has run out, so a missing
  // interstitial after the restart can only mean that none was asked for.
  Saves::LevelComplete().SetValue(1);
  game.PassInterstitialGap();
  int opened = 0;
  Engine::Connections kept;
  kept.push_back(game.Ads->InterstitialAdOpened.Add([&] { ++opened; }));
  std::vector<AdPlacement> placementAtLevelStart;
  kept.push_back(
      game.Hub->OnLevelStart.Add([&](LevelInfoPtr) { placementAtLevelStart.push_back(game.Analytics().Placement()); }));
  // The restart comes first, while the placement is still untouched: a request made by it would
  // show up as PlayLevel.
  game.Hub->OnRestartLevel.Raise();
  game.Settle();
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(game.Analytics().Placement(), AdPlacement::Unknown);
  game.Hub->OnPlayLevel.Raise();
  // The request is made inside Raise, yet the handler above saw Unknown: within that one call the
  // level starts first and the placement is set afterwards.
  EXPECT_EQ(game.Analytics().Placement(), AdPlacement::PlayLevel);
  game.Settle();
  EXPECT_EQ(opened, 1);
  EXPECT_THAT(placementAtLevelStart, ElementsAre(AdPlacement::Unknown, AdPlacement::Unknown))
      << "the request follows the load and the level start";
}
