// The advertising module: the queue between the service's thread and the frame loop, the rewarded
// callback's rules, the interstitial timer, and the application's pause passed on to the service.
#include "platform/scene/Log.h"
#include "tests/services/AdTestGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Vexalo;
using namespace Vexalo::Testing;
using Modules::Advertising::Advertising;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The flag matters for the availability notice; callers leave it false for the other kinds.
Engine::AdNotice Notice(Engine::AdNotice::Kind kind, bool available = false) {
  Engine::AdNotice notice;
  notice.What = kind;
  notice.Available = available;
  return notice;
}

/// Writes "<frame> <what>" for the module's events and a rewarded callback.
struct EventLog {
  // The handlers capture this, so a log must stay where it was built. Declared after the game, it
  // is destroyed first and drops its subscriptions while the module still exists. The end of a
  // rewarded video has no entry here.
  explicit EventLog(AdTestGame& game) : _game(&game) {
    Advertising& ads = *game.Ads;
    kept.push_back(ads.RewardedVideoAdReward.Add([this] { Note("reward"); }));
    kept.push_back(ads.OnRewardedAdOpened.Add([this] { Note("rewarded-opened"); }));
    kept.push_back(ads.OnRewardedAdClosed.Add([this] { Note("rewarded-closed"); }));
    kept.push_back(ads.InterstitialAdOpened.Add([this] { Note("interstitial-opened"); }));
    kept.push_back(ads.InterstitialAdClosed.Add([this] { Note("interstitial-closed"); }));
    kept.push_back(ads.RewardedVideoAvailabilityChanged.Add([this](bool a) { Note(a ? "available" : "unavailable"); }));
    kept.push_back(ads.BannerPresented.Add([this] { Note("banner"); }));
  }
  std::function<void()> Callback() {
    return [this] { Note("callback"); };
  }
  // The frame number is read when the event arrives, so a line such as "12 reward" shows both the
  // order and the frame in which the module handled it.
  void Note(const std::string& what) {
    Lines.push_back(std::to_string(_game->World.GetTime().FrameCount()) + " " + what);
  }
  // Leaves the log empty, so that the next check sees only what came later.
  std::vector<std::string> Take() { return std::exchange(Lines, {}); }
  std::vector<std::string> Lines;
  Engine::Connections kept;  // the log's subscriptions, dropped with it

 private:
  AdTestGame* _game;
};

// Builds the same text as Note: At(12, "reward") gives "12 reward".
std::string At(std::int64_t frame, const std::string& what) { return std::to_string(frame) + " " + what; }

}  // namespace

// The reward alone does not run the callback. It is remembered until the close, where the callback
// runs just before the close event, which is why both carry frame f + 5.
TEST(Advertising, RewardThenCloseRunsTheCallbackOnceAfterTheRewardAndBeforeTheClose) {
  AdTestGame game;
  EventLog log(game);
  game.Ads->ShowRewardedVideo(log.Callback());
  // Draining without a frame fills the queue and handles nothing. The six entries are unavailable,
  // opened, ended, rewarded, closed and available, and each then takes one frame, from f + 1 to f
  // + 6.
  game.Service->Drain();
  EXPECT_EQ(game.Ads->QueuedCallbacks(), 6u);
  const std::int64_t f = game.World.GetTime().FrameCount();
  game.Settle();
  EXPECT_THAT(log.Take(), ElementsAre(At(f + 1, "unavailable"), At(f + 2, "rewarded-opened"),
                                      /* f + 3: ended, nothing */ At(f + 4, "reward"), At(f + 5, "callback"),
                                      At(f + 5, "rewarded-closed"), At(f + 6, "available")));
  // The request is over: a stray reward and close later run nothing.
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedRewarded));
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedClosed));
  // The earlier Settle returned without a further frame once the queue was empty, so the count
  // stood at f + 6 and the two stray notices fall on f + 7 and f + 8.
  game.Settle();
  EXPECT_THAT(log.Take(), ElementsAre(At(f + 7, "reward"), At(f + 8, "rewarded-closed")));
}

// A close ends the request whether or not a reward came, so the callback must be dropped there and
// not kept for a later video.
TEST(Advertising, CloseWithoutRewardRunsOnlyTheCloseAndTheNextVideoStartsWithoutACallback) {
  AdTestGame game({.Policy = Engine::AdPolicy::NoReward});
  EventLog log(game);
  game.Ads->ShowRewardedVideo(log.Callback());
  game.Settle();
  const auto lines = log.Take();
  EXPECT_THAT(lines, ::testing::Contains(::testing::EndsWith("rewarded-closed")));
  EXPECT_THAT(lines, ::testing::Not(::testing::Contains(::testing::EndsWith("callback"))));
  // A reward followed by a close is what runs a stored callback, so this pair would expose one
  // that had survived.
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedRewarded));
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedClosed));
  game.Settle();
  EXPECT_THAT(log.Take(), ::testing::Not(::testing::Contains(::testing::EndsWith("callback"))));
}

TEST(Advertising, ANewRequestDropsTheCallbackOfTheEarlierOne) {
  Engine::AdTiming timing = Engine::AdTiming::Immediate();
  timing.AdvertLength = std::chrono::minutes(10);  // the first video stays up until the test ends
  AdTestGame game({.Timing = timing, .Presentation = Engine::AdMediationService::Presentation::Interactive});
  EventLog log(game);
  int first = 0;
  game.Ads->ShowRewardedVideo([&] { ++first; });
  // This call has two effects to check: it discards the first callback, and as no video can be
  // shown it must not keep its own either.
  game.Ads->ShowRewardedVideo(log.Callback());  // the video in stock is playing: none available
  // The injected pair stands in for a video that finishes; either callback, if still stored, would
  // run now.
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedRewarded));
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedClosed));
  game.Settle();
  EXPECT_EQ(first, 0);
  EXPECT_THAT(log.Take(), ::testing::Not(::testing::Contains(::testing::EndsWith("callback"))));
}

// The module handles one queued entry per frame, however many arrive together, and takes the
// oldest first.
TEST(Advertising, TwoCallbacksQueuedInOneFrameAreHandledInTheNextTwoFramesInOrder) {
  AdTestGame game;
  EventLog log(game);
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedAvailabilityChanged, false));
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::BannerScreenPresented));
  game.Service->Drain();
  ASSERT_EQ(game.Ads->QueuedCallbacks(), 2u);
  const std::int64_t f = game.World.GetTime().FrameCount();
  game.World.Frames(1);
  EXPECT_THAT(log.Lines, ElementsAre(At(f + 1, "unavailable")));
  // One frame more than the queue needs: the banner comes at f + 2, and the third frame adds
  // nothing.
  game.World.Frames(2);
  EXPECT_THAT(log.Take(), ElementsAre(At(f + 1, "unavailable"), At(f + 2, "banner")));
}

TEST(Advertising, NoVideoAvailableIsLoggedAndLeavesNothingBehind) {
  AdTestGame game({.Policy = Engine::AdPolicy::Unavailable});
  EventLog log(game);
  // Created after the game, so messages from start-up are not in the exact list below.
  Engine::LogCapture capture;
  game.Ads->ShowRewardedVideo(log.Callback());
  // The refusal is logged within the call, before any frame has run.
  EXPECT_THAT(capture.Infos(), ElementsAre("Rewarded video not available"));
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedRewarded));
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedClosed));
  game.Settle();
  EXPECT_THAT(log.Take(), ElementsAre(::testing::EndsWith("reward"), ::testing::EndsWith("rewarded-closed")));
}

// Here a video is in stock, so the request is accepted and the failure is reported only later.
// That makes it a different path from having none available, which is refused at once.
TEST(Advertising, AVideoThatFailsToShowDropsTheCallback) {
  AdTestGame game({.Policy = Engine::AdPolicy::Fail});
  EventLog log(game);
  ASSERT_TRUE(game.Ads->IsRewardedVideoAvailable());
  game.Ads->ShowRewardedVideo(log.Callback());
  // Lets the failure pass through the queue before the injected pair looks for a callback left
  // behind.
  game.Settle();
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedRewarded));
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedClosed));
  game.Settle();
  // The log was not emptied after the failed show, so this list also proves that the failure
  // itself raised none of the logged events.
  EXPECT_THAT(log.Take(), ElementsAre(::testing::EndsWith("reward"), ::testing::EndsWith("rewarded-closed")));
}

// The notice still goes through the queue and uses up a frame, but it raises no logged event and
// leaves the interstitial timer alone.
TEST(Advertising, RewardedEndedChangesNothing) {
  AdTestGame game;
  EventLog log(game);
  const auto before = game.Ads->TimeNextInterstitialAllowed();
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedEnded));
  game.Settle();
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_EQ(game.Ads->TimeNextInterstitialAllowed(), before);
  EXPECT_EQ(game.Ads->QueuedCallbacks(), 0u);
}

TEST(Advertising, AnInterstitialIsShownOnlyWhenLoadedAndStrictlyAfterTheTimer) {
  AdTestGame game;
  EventLog log(game);
  ASSERT_TRUE(game.Ads->IsInterstitialReady());
  EXPECT_EQ(game.Ads->TimeNextInterstitialAllowed(), game.Clock->Now() + std::chrono::seconds(30))
      << "Init starts the timer with the gap that InitAds set";

  game.Ads->ShowInterstitial();  // within the gap
  // Exactly at the limit, which together with the step of one millisecond below pins the
  // comparison as strictly greater.
  game.Clock->Set(game.Ads->TimeNextInterstitialAllowed());
  game.Ads->ShowInterstitial();  // at the very moment: not yet
  game.Settle();
  EXPECT_THAT(log.Take(), IsEmpty());
  // The refused requests must not use up the loaded interstitial.
  EXPECT_TRUE(game.Ads->IsInterstitialReady());

  game.Clock->Advance(std::chrono::milliseconds(1));
  game.Ads->ShowInterstitial();
  // Used up by the call itself, before the queue has reported anything.
  EXPECT_FALSE(game.Ads->IsInterstitialReady());
  game.Settle();
  EXPECT_THAT(log.Take(),
              ElementsAre(::testing::EndsWith("interstitial-opened"), ::testing::EndsWith("interstitial-closed")));
  // The clock has stood still since the one millisecond step, so the time of closing equals Now
  // and the comparison is exact.
  EXPECT_EQ(game.Ads->TimeNextInterstitialAllowed(), game.Clock->Now() + std::chrono::seconds(30))
      << "closing restarts the timer";
  EXPECT_TRUE(game.Ads->IsInterstitialReady()) << "closing asks for the next one";
}

TEST(Advertising, ShowingWithoutALoadedInterstitialAsksForOneEvenAfterTheTimer) {
  AdTestGame game({.Policy = Engine::AdPolicy::Fail});  // every show fails and uses the loaded one up
  game.PassInterstitialGap();
  game.Ads->ShowInterstitial();
  game.Settle();
  // A failed show does not ask for a replacement, which leaves the module with nothing loaded for
  // the next call.
  ASSERT_FALSE(game.Ads->IsInterstitialReady());
  // Nothing can be shown now, so the only effect of this call is to request a load, and Settle
  // lets it arrive.
  game.Ads->ShowInterstitial();
  game.Settle();
  EXPECT_TRUE(game.Ads->IsInterstitialReady());
}

TEST(Advertising, ARewardedVideoRestartsTheInterstitialTimerOnlyWhenSetToAndOnlyWhenItRewarded) {
  struct Case {
    bool Resets;
    Engine::AdPolicy Policy;
    bool Restarted;
  };
  for (const Case c : {Case{true, Engine::AdPolicy::Reward, true}, Case{false, Engine::AdPolicy::Reward, false},
                       Case{true, Engine::AdPolicy::NoReward, false}}) {
    SCOPED_TRACE(std::to_string(c.Resets) + " " + std::string(Engine::AdPolicyName(c.Policy)));
    AdTestGame game({.Policy = c.Policy, .RewardedResetsInterstitial = c.Resets});
    const auto before = game.Ads->TimeNextInterstitialAllowed();
    // Moves the clock far enough to tell the outcomes apart. If the game was initialised at t, the
    // limit is t + 30 s: a restart moves it to t + 130 s, and otherwise it stays.
    game.Clock->Advance(std::chrono::seconds(100));
    game.Ads->ShowRewardedVideo({});
    game.Settle();
    EXPECT_EQ(game.Ads->TimeNextInterstitialAllowed(),
              c.Restarted ? game.Clock->Now() + std::chrono::seconds(30) : before);
  }
}

TEST(Advertising, ASecondModuleDestroysItselfAndTheServiceReportsReachTheFirstOnce) {
  AdTestGame game;
  EventLog log(game);
  auto& second = game.World.CreateNode("Advertising2").AddComponent<Advertising>();
  // The second module removes its own node by the end of this frame, so the reference above must
  // not be used from here on.
  game.World.Frames(1);
  EXPECT_EQ(Advertising::Instance(), game.Ads);
  EXPECT_EQ(game.World.Find("Advertising2"), nullptr);
  (void)second;
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::BannerScreenPresented));
  game.Settle();
  // Exactly one line: the second module neither took the service's reports away from the first nor
  // made them arrive twice.
  EXPECT_THAT(log.Take(), ElementsAre(::testing::EndsWith("banner")));
}

TEST(Advertising, AnAutoInitialisingModuleStartsTheServiceItselfAndTheAdapterSaysSo) {
  // Has to exist before the game, because the message is logged while the constructor runs.
  Engine::LogCapture capture;
  // The constructor's single frame starts the module, and with it the service, before the game
  // system is initialised, so InitAds finds the adverts already enabled.
  AdTestGame game({.AutoInitialize = true});
  EXPECT_TRUE(game.Service->IsInitialized());
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "Ads already enabled by AutoInitialize"));
  EXPECT_TRUE(game.Ads->IsInterstitialReady());
  EXPECT_EQ(game.Ads->GetInterstitialTimer(), 30) << "InitAds still sets the gap";
}

TEST(Advertising, TheApplicationsPauseReachesTheServiceThroughTheModule) {
  using namespace std::chrono_literals;
  AdTestOptions options;
  options.Presentation = Engine::AdMediationService::Presentation::Interactive;
  // The countdown follows real time and not the manual clock, so this test sleeps and keeps the
  // advert short.
  options.Timing.AdvertLength = 40ms;
  AdTestGame game(options);
  game.Settle();
  game.World.ApplicationPause(true);  // as the window does when it is minimised
  game.Ads->ShowRewardedVideo(nullptr);
  ASSERT_TRUE(game.FramesUntil([&] { return game.Service->CurrentAdvert().has_value(); }));
  // Twice the length of the advert, so a countdown that ignored the pause would have finished.
  std::this_thread::sleep_for(80ms);
  game.Frame();
  ASSERT_TRUE(game.Service->CurrentAdvert().has_value());
  EXPECT_FALSE(game.Service->CurrentAdvert()->Watched) << "the countdown stands still while paused";

  game.World.ApplicationPause(false);
  // A limit in real time, so that a countdown that never resumes fails the test instead of hanging
  // it.
  const auto end = std::chrono::steady_clock::now() + 2s;
  // Checks first that an advert is up, since the optional is empty when there is none.
  const auto watched = [&] { return game.Service->CurrentAdvert() && game.Service->CurrentAdvert()->Watched; };
  while (!watched() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(1ms);
    game.Frame();
  }
  EXPECT_TRUE(watched()) << "resumed, the countdown runs out";
}
