// AdMediation: the stand-in for the outside ad-mediation service. It serves interstitials, rewarded
// videos and a banner as a real mediation SDK does: adverts load after a delay, the rewarded video
// goes out of stock while one plays and comes back after a reload, a show can fail, and every
// callback is delivered from the service's own worker thread, never from the caller's.
//
// Order of the callbacks for one advert (as a real service reports them):
//   rewarded video  availability false, opened, [ended, rewarded], closed, later availability true
//                   (ended and rewarded only when the video was watched to the end)
//   interstitial    opened, closed (the next one must be loaded again)
//   any show that cannot happen: the show-failed callback of its kind alone.
//
// The policy says what the audience does:
//   Reward       adverts load; a rewarded video that is watched to the end rewards.
//   NoReward     adverts load; rewarded videos never reward (in automatic presentation the viewer
//                closes them half-way through).
//   Unavailable  nothing ever loads: no rewarded video is available, interstitials fail to load.
//   Fail         adverts load, but every show fails.
// Presentation decides who ends an advert. Automatic (headless runs, tests): the advert plays its
// length and closes by itself. Interactive (the window): it stays up, with a countdown, until the
// player presses close (CloseAdvert); a rewarded video closed before its countdown ends does not
// reward, an interstitial can be closed once its countdown has ended. The overlay that draws it reads
// CurrentAdvert() and Banner().
//
// Delays are real time (steady clock) and set by AdTiming; tests use zero or a few milliseconds and
// Drain() to wait for the worker. The world holds one as a system: World::GetSystem<AdMediationService>().
// Every operation may be called from any thread.
#pragma once

#include "platform/scene/World.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Engine {

/// What the audience of the simulated service does (see the top of this file).
enum class AdPolicy { Reward, NoReward, Unavailable, Fail };

/// "reward", "no-reward", "unavailable" or "fail" (the command line's words); nothing for other text.
std::optional<AdPolicy> ParseAdPolicy(std::string_view text);
/// The command line's word for a policy.
std::string_view AdPolicyName(AdPolicy policy);

enum class AdvertKind { Interstitial, RewardedVideo };
enum class BannerPosition { Top, Bottom };

/// A banner's size in density-independent pixels.
struct BannerSize {
  int Width = 320;
  int Height = 50;
  /// The service's standard banner.
  static constexpr BannerSize Standard() { return {}; }
};

/// The audience segment the game reports (the service's segment record).
struct AdSegment {
  std::string SegmentName;
};

/// What a rewarded video granted.
struct AdRewardPlacement {
  std::string PlacementName;
  std::string RewardName;
  int RewardAmount = 0;
};

/// Why a load or a show failed.
struct AdError {
  int Code = 0;
  std::string Description;
};

/// Error codes the service reports.
namespace AdErrorCode {
inline constexpr int NotInitialized = 508;
inline constexpr int NoFill = 509;  // nothing to show
inline constexpr int ShowFailed = 520;
inline constexpr int AlreadyShowing = 526;
}  // namespace AdErrorCode

/// Real-time delays of the simulated service.
struct AdTiming {
  /// From a load request (or the end of a rewarded video) until the advert is in stock.
  std::chrono::milliseconds LoadDelay{800};
  /// From a show request until the advert has opened.
  std::chrono::milliseconds ShowDelay{150};
  /// How long an advert plays (the countdown).
  std::chrono::milliseconds AdvertLength{5000};
  /// Automatic presentation: from the end of the countdown until the advert closes.
  std::chrono::milliseconds CloseDelay{100};

  /// Short delays for headless runs.
  static constexpr AdTiming Headless() {
    return {std::chrono::milliseconds(50), std::chrono::milliseconds(10), std::chrono::milliseconds(200),
            std::chrono::milliseconds(10)};
  }
  /// No delay at all (tests).
  static constexpr AdTiming Immediate() { return {{}, {}, {}, {}}; }
};

/// The callbacks a client subscribes; any may be empty. They run on the service's worker thread, one
/// at a time, in the order the service reports them. A callback must not subscribe or unsubscribe.
struct AdServiceListener {
  std::function<void()> RewardedOpened;
  std::function<void()> RewardedClosed;
  std::function<void()> RewardedEnded;
  std::function<void(const AdRewardPlacement&)> RewardedRewarded;
  std::function<void(const AdError&)> RewardedShowFailed;
  std::function<void(bool available)> RewardedAvailabilityChanged;
  std::function<void()> InterstitialReady;
  std::function<void(const AdError&)> InterstitialLoadFailed;
  std::function<void()> InterstitialOpened;
  std::function<void(const AdError&)> InterstitialShowFailed;
  std::function<void()> InterstitialClosed;
  std::function<void()> BannerLoaded;
  std::function<void(const AdError&)> BannerLoadFailed;
  std::function<void()> BannerScreenPresented;
};

/// One report of the service, as InjectNotice takes it.
struct AdNotice {
  enum class Kind {
    RewardedOpened,
    RewardedClosed,
    RewardedEnded,
    RewardedRewarded,
    RewardedShowFailed,
    RewardedAvailabilityChanged,
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialOpened,
    InterstitialShowFailed,
    InterstitialClosed,
    BannerLoaded,
    BannerLoadFailed,
    BannerScreenPresented,
  };
  Kind What = Kind::RewardedOpened;
  bool Available = false;    // RewardedAvailabilityChanged
  AdRewardPlacement Reward;  // RewardedRewarded
  AdError Error;             // the failures
};

/// The advert on screen, as the window's overlay draws it.
struct AdvertView {
  AdvertKind Kind = AdvertKind::Interstitial;
  /// Seconds of the countdown left (0 once it has ended).
  double SecondsLeft = 0.0;
  /// Seconds the whole countdown lasts.
  double Length = 0.0;
  /// The countdown has run out (a rewarded video has then been watched to the end).
  bool Watched = false;
  /// Whether the close button works now.
  bool CanClose = false;
};

class AdMediationService final : public WorldSystem {
 public:
  enum class Presentation { Automatic, Interactive };
  using ListenerId = std::uint64_t;

  explicit AdMediationService(AdPolicy policy = AdPolicy::Reward, AdTiming timing = {},
                              Presentation presentation = Presentation::Automatic);
  /// Stops the worker; no callback runs once the destructor has returned.
  ~AdMediationService() override;
  AdMediationService(const AdMediationService&) = delete;
  AdMediationService& operator=(const AdMediationService&) = delete;

  // ---- Callbacks ----
  /// Adds a listener; its callbacks run on the worker thread.
  ListenerId Subscribe(AdServiceListener listener);
  /// Removes a listener. When it returns, none of the listener's callbacks is running or will run,
  /// so the objects they touch may go. Removing an unknown id does nothing.
  void Unsubscribe(ListenerId id);

  // ---- The service's operations ----
  /// Starts the service with the application key and the ad units it may serve ("rewardedvideo",
  /// "interstitial", "banner"). An empty key is refused (logged; nothing is served); an unknown unit
  /// is logged and ignored; a second Init is ignored. The rewarded video starts loading at once.
  void Init(std::string appKey, std::vector<std::string> adUnits);
  bool IsInitialized() const;
  /// Loads an interstitial; ready or load-failed is reported later. Nothing happens when one is ready
  /// or loading already.
  void LoadInterstitial();
  bool IsInterstitialReady() const;
  /// Shows the loaded interstitial (it is used up); reports opened/closed, or show-failed.
  void ShowInterstitial();
  bool IsRewardedVideoAvailable() const;
  /// Shows a rewarded video; reports as at the top of this file, or show-failed.
  void ShowRewardedVideo();
  /// Loads a banner; reported as loaded (then Banner() tells where it is) or load-failed.
  void LoadBanner(BannerSize size, BannerPosition position);
  void DestroyBanner();
  void SetSegment(const AdSegment& segment);
  /// The player's answer to the privacy-consent question (true: consent given). Logged; kept for
  /// the rest of the run, as a real service keeps it for the session.
  void SetConsent(bool consent);
  /// The application went to the background (true) or came back: the countdown of an advert on
  /// screen stands still meanwhile.
  void SetPaused(bool paused);
  /// Writes a report on the service's set-up to the information log (errors to the error log).
  void ValidateIntegration() const;

  // ---- For the window's overlay ----
  /// The advert on screen (opened and not yet closed), if any.
  std::optional<AdvertView> CurrentAdvert() const;
  /// The close button of the overlay: ends the advert on screen when it may be closed now.
  void CloseAdvert();
  /// Where the loaded banner is shown, if one is.
  std::optional<BannerPosition> Banner() const;
  /// The player tapped the banner: it presents its screen.
  void ClickBanner();

  // ---- For tests and scripts ----
  AdPolicy Policy() const { return _policy; }
  /// Who ends an advert: it closes by itself (Automatic) or waits for CloseAdvert (Interactive).
  Presentation GetPresentation() const { return _presentation; }
  std::string Segment() const;
  /// The consent last set, or nothing when the game has not said.
  std::optional<bool> Consent() const;
  /// Delivers `notice` to every listener from the worker thread, after whatever is due already, as
  /// if the service had reported it; the service's own state does not change.
  void InjectNotice(AdNotice notice);
  /// Blocks until every report that is due by now has been delivered (with zero delays: until the
  /// service has nothing left to do but wait for the player). Not from inside a callback.
  void Drain();

 private:
  using SteadyClock = std::chrono::steady_clock;
  struct Task {
    SteadyClock::time_point Due;
    std::uint64_t Sequence = 0;
    std::function<void(std::vector<AdNotice>&)> Run;  // runs on the worker, state lock held
    bool operator>(const Task& other) const { return Due != other.Due ? Due > other.Due : Sequence > other.Sequence; }
  };
  enum class CountdownEnd { Watch, Leave };  // what happens when the countdown runs out
  struct Showing {
    AdvertKind Kind = AdvertKind::Interstitial;
    std::uint64_t Epoch = 0;  // tasks of an earlier advert or countdown are stale
    bool Opened = false;
    bool Watched = false;
    bool Closing = false;
    CountdownEnd AtEnd = CountdownEnd::Watch;
    SteadyClock::duration Remaining{};  // of the countdown, not counting the running stretch
    SteadyClock::time_point RunningSince{};
  };

  // All of these expect _stateLock to be held.
  void Schedule(SteadyClock::duration delay, std::function<void(std::vector<AdNotice>&)> run);
  void ScheduleRewardedLoad(SteadyClock::duration delay);
  void StartCountdown();
  void OpenAdvert(std::uint64_t epoch, std::vector<AdNotice>& out);
  void EndCountdown(std::uint64_t epoch, std::vector<AdNotice>& out);
  void CloseShowing(std::uint64_t epoch, std::vector<AdNotice>& out);
  bool Serves(std::string_view unit) const;
  double SecondsLeft(const Showing& showing, SteadyClock::time_point now) const;

  void WorkerLoop();
  void Deliver(const std::vector<AdNotice>& notices);

  const AdPolicy _policy;
  const AdTiming _timing;
  const Presentation _presentation;

  mutable std::mutex _stateLock;
  std::condition_variable _wake;
  std::condition_variable _idle;
  std::priority_queue<Task, std::vector<Task>, std::greater<>> _tasks;
  std::uint64_t _nextSequence = 0;
  std::uint64_t _nextEpoch = 1;
  bool _delivering = false;
  bool _stopping = false;

  bool _initialized = false;
  std::string _appKey;
  std::vector<std::string> _adUnits;
  std::string _segment;
  std::optional<bool> _consent;
  bool _paused = false;
  bool _rewardedAvailable = false;
  bool _rewardedLoading = false;
  bool _interstitialReady = false;
  bool _interstitialLoading = false;
  std::optional<Showing> _showing;
  std::optional<BannerPosition> _banner;
  std::uint64_t _bannerEpoch = 0;

  std::mutex _listenerLock;  // held while callbacks run
  std::map<ListenerId, AdServiceListener> _listeners;
  ListenerId _nextListener = 1;

  std::thread _worker;  // last: starts after everything above exists
};

}  // namespace Engine
