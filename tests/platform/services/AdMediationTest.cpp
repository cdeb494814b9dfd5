// The simulated ad-mediation service: what it reports, in which order, from which thread, for each
// policy and presentation.
#include "platform/scene/Log.h"
#include "platform/services/AdMediation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::chrono_literals;

namespace {

/// Records every callback of the service as a word, with the thread it came on. Declare it before the
/// service it listens to, so that it outlives the service's worker.
class Journal {
 public:
  // The callbacks capture this journal by address, so it must stay in place for as long as the
  // service may call them. Interstitial words start with "i-" to keep them apart from those of the
  // rewarded video.
  AdServiceListener Listener() {
    AdServiceListener l;
    l.RewardedOpened = [this] { Note("opened"); };
    l.RewardedClosed = [this] { Note("closed"); };
    l.RewardedEnded = [this] { Note("ended"); };
    l.RewardedRewarded = [this](const AdRewardPlacement&) { Note("rewarded"); };
    l.RewardedShowFailed = [this](const AdError& e) { Note("show-failed " + std::to_string(e.Code)); };
    l.RewardedAvailabilityChanged = [this](bool a) { Note(a ? "available" : "unavailable"); };
    l.InterstitialReady = [this] { Note("i-ready"); };
    l.InterstitialLoadFailed = [this](const AdError&) { Note("i-load-failed"); };
    l.InterstitialOpened = [this] { Note("i-opened"); };
    l.InterstitialShowFailed = [this](const AdError&) { Note("i-show-failed"); };
    l.InterstitialClosed = [this] { Note("i-closed"); };
    l.BannerLoaded = [this] { Note("banner-loaded"); };
    l.BannerLoadFailed = [this](const AdError&) { Note("banner-load-failed"); };
    l.BannerScreenPresented = [this] { Note("banner-presented"); };
    return l;
  }
  /// The words so far, and forgets them.
  std::vector<std::string> Take() {
    std::lock_guard lock(_lock);
    // Reading and emptying happen under one lock, so a word that arrives meanwhile falls into this
    // batch or the next and is not lost. The thread list is left alone.
    return std::exchange(_words, {});
  }
  // Returns a copy taken under the lock. Take does not clear it, so it covers every callback since
  // the journal was made.
  std::vector<std::thread::id> Threads() {
    std::lock_guard lock(_lock);
    return _threads;
  }

 private:
  void Note(std::string word) {
    std::lock_guard lock(_lock);
    _words.push_back(std::move(word));
    _threads.push_back(std::this_thread::get_id());
  }
  // Guards both lists: Note runs on the service's thread while the test reads from its own.
  std::mutex _lock;
  std::vector<std::string> _words;
  std::vector<std::thread::id> _threads;
};

const std::vector<std::string> AllUnits = {"rewardedvideo", "interstitial", "banner"};

/// Polls `done` (real time) for up to two seconds.
bool Eventually(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + 2s;
  // The condition is tested before the deadline, so one that already holds returns without
  // sleeping.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace

TEST(AdMediationService, PoliciesAreSpelledAsOnTheCommandLine) {
  for (auto [text, policy] : {std::pair{"reward", AdPolicy::Reward},
                              {"no-reward", AdPolicy::NoReward},
                              {"unavailable", AdPolicy::Unavailable},
                              {"fail", AdPolicy::Fail}}) {
    // Checks both directions, so the parser and the name function cannot drift apart.
    EXPECT_EQ(ParseAdPolicy(text), policy) << text;
    EXPECT_EQ(AdPolicyName(policy), text);
  }
  // Matching is case-sensitive.
  EXPECT_EQ(ParseAdPolicy("Reward"), std::nullopt);
  EXPECT_EQ(ParseAdPolicy(""), std::nullopt);
}

TEST(AdMediationService, RewardedVideoReportsInTheOrderOfARealServiceForEachPolicy) {
  struct Case {
    AdPolicy Policy;
    std::vector<std::string> AfterInit;
    std::vector<std::string> AfterShow;
  };
  // Unavailable has no stock, so the show fails with 509. Fail does have stock and announces it,
  // yet the show ends in 520 with no change of availability. A NoReward advert closes without
  // "ended" or "rewarded".
  const std::vector<Case> cases = {
      {AdPolicy::Reward, {"available"}, {"unavailable", "opened", "ended", "rewarded", "closed", "available"}},
      {AdPolicy::NoReward, {"available"}, {"unavailable", "opened", "closed", "available"}},
      {AdPolicy::Unavailable, {}, {"show-failed 509"}},
      {AdPolicy::Fail, {"available"}, {"show-failed 520"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(AdPolicyName(c.Policy)));
    Journal journal;
    AdMediationService service(c.Policy, AdTiming::Immediate());
    service.Subscribe(journal.Listener());
    service.Init("key", AllUnits);
    // Callbacks arrive on another thread, so the queue has to be drained before the journal is
    // read, or words could still be on their way.
    service.Drain();
    EXPECT_EQ(journal.Take(), c.AfterInit);
    EXPECT_EQ(service.IsRewardedVideoAvailable(), !c.AfterInit.empty());
    service.ShowRewardedVideo();
    service.Drain();
    EXPECT_EQ(journal.Take(), c.AfterShow);
    // No callback may run on the thread that called the service.
    for (std::thread::id id : journal.Threads()) EXPECT_NE(id, std::this_thread::get_id());
  }
}

TEST(AdMediationService, RewardedVideoIsOutOfStockWhileOnePlaysAndUntilTheNextHasLoaded) {
  AdTiming timing = AdTiming::Immediate();
  // The load delay makes the gap between two adverts long enough to observe, and the ten-minute
  // advert cannot end by itself during the test.
  timing.LoadDelay = 100ms;
  timing.AdvertLength = 10min;
  Journal journal;
  AdMediationService service(AdPolicy::Reward, timing, AdMediationService::Presentation::Interactive);
  service.Subscribe(journal.Listener());
  service.Init("key", AllUnits);
  EXPECT_FALSE(service.IsRewardedVideoAvailable()) << "still loading";
  ASSERT_TRUE(Eventually([&] { return service.IsRewardedVideoAvailable(); }));
  service.ShowRewardedVideo();
  EXPECT_FALSE(service.IsRewardedVideoAvailable()) << "the one in stock is playing";
  // A second show while one plays is refused with 509 and leaves the first one up.
  service.ShowRewardedVideo();
  service.Drain();
  EXPECT_THAT(journal.Take(), ElementsAre("available", "unavailable", "opened", "show-failed 509"));
  service.CloseAdvert();
  // Drain does not wait for the delayed load, so only "closed" is there; "available" has to be
  // polled for below.
  service.Drain();
  EXPECT_THAT(journal.Take(), ElementsAre("closed"));
  EXPECT_FALSE(service.IsRewardedVideoAvailable());
  ASSERT_TRUE(Eventually([&] { return service.IsRewardedVideoAvailable(); }));
  service.Drain();
  EXPECT_THAT(journal.Take(), ElementsAre("available"));
}

TEST(AdMediationService, InterstitialLoadsShowsOnceAndMustBeLoadedAgain) {
  Journal journal;
  AdMediationService service(AdPolicy::Reward, AdTiming::Immediate());
  service.Subscribe(journal.Listener());
  service.ShowInterstitial();
  service.LoadInterstitial();  // before Init
  service.Drain();
  EXPECT_THAT(journal.Take(), ElementsAre("i-show-failed", "i-load-failed"));

  // The failed calls above do not prevent a later initialisation.
  service.Init("key", {"interstitial"});
  service.LoadInterstitial();
  service.Drain();
  EXPECT_THAT(journal.Take(), ElementsAre("i-ready"));
  EXPECT_TRUE(service.IsInterstitialReady());
  EXPECT_FALSE(service.IsRewardedVideoAvailable()) << "no rewarded unit was asked for";
  service.ShowInterstitial();
  // Read without draining: the stock is gone as soon as the show is called, not when its callback
  // arrives.
  EXPECT_FALSE(service.IsInterstitialReady());
  service.Drain();
  EXPECT_THAT(journal.Take(), ElementsAre("i-opened", "i-closed"));
  // Unlike a rewarded video, an interstitial is not loaded again by itself after it closes.
  service.ShowInterstitial();
  service.Drain();
  EXPECT_THAT(journal.Take(), ElementsAre("i-show-failed"));
}

TEST(AdMediationService, UnavailableAndFailingAudiencesGetNoInterstitialOrBanner) {
  for (AdPolicy policy : {AdPolicy::Unavailable, AdPolicy::Fail}) {
    Journal journal;
    AdMediationService service(policy, AdTiming::Immediate());
    service.Subscribe(journal.Listener());
    service.Init("key", AllUnits);
    service.LoadInterstitial();
    service.LoadBanner(BannerSize::Standard(), BannerPosition::Bottom);
    // Lets the loads finish before the show. Under Fail the interstitial is therefore ready, and
    // the failure comes from the show itself.
    service.Drain();
    service.ShowInterstitial();
    service.Drain();
    const auto words = journal.Take();
    // With Unavailable, nothing loads and the show has nothing to present. With Fail, the loads
    // succeed, the banner's included, and only the show fails.
    if (policy == AdPolicy::Unavailable)
      EXPECT_THAT(words, ElementsAre("i-load-failed", "banner-load-failed", "i-show-failed"));
    else
      EXPECT_THAT(words, ElementsAre("available", "i-ready", "banner-loaded", "i-show-failed"));
  }
}

TEST(AdMediationService, AnEmptyApplicationKeyIsRefusedAndNothingIsServed) {
  Journal journal;
  AdMediationService service(AdPolicy::Reward, AdTiming::Immediate());
  service.Subscribe(journal.Listener());
  LogCapture log;
  service.Init("", AllUnits);
  // The refused call above leaves the service uninitialised, so this one takes effect. The unknown
  // unit is skipped while the known one in the same list is still served.
  service.Init("key", {"rewardedvideo", "popunder"});
  // Changes nothing and logs at info level, not as an error; the single "available" below shows
  // that only one call started the units.
  service.Init("other", AllUnits);
  service.Drain();
  EXPECT_THAT(log.Errors(), ElementsAre("Ad service: initialisation refused: no application key",
                                        "Ad service: unknown ad unit \"popunder\" ignored"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Ad service: already initialised"));
  EXPECT_THAT(journal.Take(), ElementsAre("available"));
}

TEST(AdMediationService, InteractiveRewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
  AdTiming timing = AdTiming::Immediate();
  timing.AdvertLength = 10min;
  Journal journal;
  AdMediationService early(AdPolicy::Reward, timing, AdMediationService::Presentation::Interactive);
  early.Subscribe(journal.Listener());
  early.Init("key", AllUnits);
  early.Drain();
  early.ShowRewardedVideo();
  early.Drain();
  const auto view = early.CurrentAdvert();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Kind, AdvertKind::RewardedVideo);
  // A rewarded video may be closed before its end, at the cost of the reward; an interstitial may
  // not.
  EXPECT_TRUE(view->CanClose);
  EXPECT_FALSE(view->Watched);
  // Ten minutes are 600 seconds; the margin of ten allows for a slow run.
  EXPECT_GT(view->SecondsLeft, 590.0);
  early.CloseAdvert();
  early.Drain();
  EXPECT_THAT(journal.Take(), ElementsAre("available", "unavailable", "opened", "closed", "available"));
  EXPECT_FALSE(early.CurrentAdvert());

  timing.AdvertLength = 5ms;
  // The first service still reports to the same journal, so its words had to be drained and taken
  // before this one starts.
  AdMediationService watched(AdPolicy::Reward, timing, AdMediationService::Presentation::Interactive);
  watched.Subscribe(journal.Listener());
  watched.Init("key", AllUnits);
  watched.Drain();
  watched.ShowRewardedVideo();
  ASSERT_TRUE(Eventually([&] { return watched.CurrentAdvert() && watched.CurrentAdvert()->Watched; }));
  // Watched can be seen before the callbacks have all been delivered, so drain before comparing.
  watched.Drain();
  EXPECT_THAT(journal.Take(), ElementsAre("available", "unavailable", "opened", "ended", "rewarded"))
      << "the advert stays up until the player closes it";
  EXPECT_EQ(watched.CurrentAdvert()->SecondsLeft, 0.0);
  watched.CloseAdvert();
  watched.Drain();
  // The next video is announced only after the close, not when the countdown ends.
  EXPECT_THAT(journal.Take(), ElementsAre("closed", "available"));
}

TEST(AdMediationService, InteractiveInterstitialClosesOnlyOnceItsCountdownHasEnded) {
  AdTiming timing = AdTiming::Immediate();
  timing.AdvertLength = 30ms;
  Journal journal;
  AdMediationService service(AdPolicy::Reward, timing, AdMediationService::Presentation::Interactive);
  service.Subscribe(journal.Listener());
  service.Init("key", AllUnits);
  service.LoadInterstitial();
  service.Drain();
  service.ShowInterstitial();
  service.Drain();
  ASSERT_TRUE(service.CurrentAdvert());
  // On a slow run the 30 ms may already be over. The early close is tried only while the countdown
  // is seen running, because afterwards it would really close the advert.
  if (!service.CurrentAdvert()->Watched) {
    EXPECT_FALSE(service.CurrentAdvert()->CanClose);
    service.CloseAdvert();  // ignored
  }
  ASSERT_TRUE(Eventually([&] { return service.CurrentAdvert()->CanClose; }));
  service.CloseAdvert();
  service.Drain();
  EXPECT_THAT(journal.Take(), ElementsAre("available", "i-ready", "i-opened", "i-closed"));
}

TEST(AdMediationService, PauseHoldsTheCountdown) {
  AdTiming timing = AdTiming::Immediate();
  timing.AdvertLength = 40ms;
  Journal journal;
  AdMediationService service(AdPolicy::Reward, timing, AdMediationService::Presentation::Interactive);
  service.Subscribe(journal.Listener());
  service.Init("key", AllUnits);
  service.Drain();
  service.SetPaused(true);  // paused before it opens: the countdown does not even start
  service.ShowRewardedVideo();
  service.Drain();
  // Twice the advert's length, so a countdown that ignored the pause would have ended by now.
  std::this_thread::sleep_for(80ms);
  service.Drain();
  ASSERT_TRUE(service.CurrentAdvert());
  EXPECT_FALSE(service.CurrentAdvert()->Watched);
  // The full 40 ms are still left, which shows that the countdown never started.
  EXPECT_NEAR(service.CurrentAdvert()->SecondsLeft, 0.04, 1e-9);
  service.SetPaused(false);
  ASSERT_TRUE(Eventually([&] { return service.CurrentAdvert()->Watched; }));
}

TEST(AdMediationService, BannerLoadsWhereAskedGoesWhenDestroyedAndPresentsItsScreenWhenTapped) {
  Journal journal;
  AdMediationService service(AdPolicy::Reward, AdTiming::Immediate());
  service.Subscribe(journal.Listener());
  service.Init("key", {"banner"});
  service.LoadBanner(BannerSize::Standard(), BannerPosition::Bottom);
  service.Drain();
  EXPECT_EQ(service.Banner(), BannerPosition::Bottom);
  service.ClickBanner();
  // Delivers the first tap's callback before the banner is destroyed.
  service.Drain();
  service.DestroyBanner();
  // No banner is left to tap, so this adds no second "banner-presented" to the journal.
  service.ClickBanner();
  service.Drain();
  EXPECT_EQ(service.Banner(), std::nullopt);
  EXPECT_THAT(journal.Take(), ElementsAre("banner-loaded", "banner-presented"));
}

TEST(AdMediationService, NoCallbackRunsAfterUnsubscribeOrDestruction) {
  AdTiming timing = AdTiming::Immediate();
  // Far longer than the test, so the service is destroyed in the middle of an advert.
  timing.AdvertLength = 10min;
  Journal journal;
  {
    Journal other;  // outlives the service, which may call it until it is gone
    AdMediationService service(AdPolicy::Reward, timing);
    const auto id = service.Subscribe(journal.Listener());
    service.Subscribe(other.Listener());
    service.Init("key", AllUnits);
    // Fills the queue so that callbacks are likely to be pending when the listener is removed.
    for (int i = 0; i < 200; ++i) service.InjectNotice({});
    service.Unsubscribe(id);
    // Drops what arrived before Unsubscribe returned; anything noted after this would be a
    // callback to a removed listener.
    journal.Take();
    service.Unsubscribe(id);  // twice: nothing
    service.Drain();
    EXPECT_THAT(journal.Take(), IsEmpty());
    // The 200 notices and one "available". The other listener misses nothing when its neighbour is
    // removed.
    EXPECT_EQ(other.Take().size(), 201u);
    service.ShowRewardedVideo();  // still playing when the service goes
  }
  EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST(AdMediationService, ValidationReportsTheSetUp) {
  AdMediationService service(AdPolicy::NoReward, AdTiming::Immediate());
  LogCapture log;
  service.ValidateIntegration();
  EXPECT_THAT(log.Errors(), ElementsAre("Ad service integration: the service has not been initialised"));
  // Removes the expected error, so the check for no errors below covers only the second
  // validation.
  log.Clear();
  service.Init("key", {"rewardedvideo"});
  service.SetSegment(AdSegment{"whales"});
  service.ValidateIntegration();
  EXPECT_THAT(log.Errors(), IsEmpty());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Ad service integration: ad unit rewardedvideo VERIFIED"));
  // A unit that Init was not asked for is reported as information and does not count as an error.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Ad service integration: ad unit banner NOT INITIALISED"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Ad service integration: simulated audience \"no-reward\""));
  EXPECT_EQ(service.Segment(), "whales");
}
