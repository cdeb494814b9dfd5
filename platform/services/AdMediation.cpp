/*
 * Simulates an ad network on one worker thread. The operations take the state lock, check what is
 * loaded or showing, and queue closures ordered by due time; the worker runs those that are due,
 * and they change the state and collect notices. The worker then releases the state lock and
 * passes the notices to the listeners under a second lock, so a callback may call an operation
 * such as ShowInterstitial. One advert can be on show at a time, and epoch numbers tell a queued
 * closure that its countdown or banner load has been superseded. Init has to succeed before loads
 * are served.
 */
#include "platform/services/AdMediation.h"

#include "platform/scene/Log.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr std::string_view RewardedUnit = "rewardedvideo";
constexpr std::string_view InterstitialUnit = "interstitial";
constexpr std::string_view BannerUnit = "banner";

AdNotice Notice(AdNotice::Kind kind) {
  AdNotice notice;
  notice.What = kind;
  return notice;
}

AdNotice Failure(AdNotice::Kind kind, int code, std::string description) {
  AdNotice notice = Notice(kind);
  notice.Error = AdError{code, std::move(description)};
  return notice;
}

AdNotice Availability(bool available) {
  AdNotice notice = Notice(AdNotice::Kind::RewardedAvailabilityChanged);
  notice.Available = available;
  return notice;
}

template <typename F, typename... Args>
void Call(const F& callback, Args&&... args) {
  // Calling an empty std::function throws, and an exception that leaves the worker thread ends the
  // process, so callbacks left empty are skipped here.
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace

std::optional<AdPolicy> ParseAdPolicy(std::string_view text) {
  // Compares the text with the name AdPolicyName gives, so reading and writing share one spelling.
  // The match is exact: "Reward" with a capital finds nothing. A new policy must be added to this
  // list as well as to that switch.
  for (AdPolicy policy : {AdPolicy::Reward, AdPolicy::NoReward, AdPolicy::Unavailable, AdPolicy::Fail})
    if (AdPolicyName(policy) == text) return policy;
  return std::nullopt;
}

std::string_view AdPolicyName(AdPolicy policy) {
  switch (policy) {
    case AdPolicy::Reward:
      return "reward";
    case AdPolicy::NoReward:
      return "no-reward";
    case AdPolicy::Unavailable:
      return "unavailable";
    case AdPolicy::Fail:
      return "fail";
  }
  return "reward";
}

AdMediationService::AdMediationService(AdPolicy policy, AdTiming timing, Presentation presentation)
    : _policy(policy), _timing(timing), _presentation(presentation), _worker([this] { WorkerLoop(); }) {}

AdMediationService::~AdMediationService() {
  {
    std::lock_guard lock(_stateLock);
    // Set under the lock so that the worker cannot test the flag, miss the notification and then
    // sleep for good. Tasks still queued are dropped, while a batch already being delivered is
    // finished before the join returns. The destructor must not run inside a callback, because a
    // thread cannot join itself.
    _stopping = true;
  }
  _wake.notify_all();
  // Releases a thread that is blocked in Drain, whose condition also tests _stopping.
  _idle.notify_all();
  if (_worker.joinable()) _worker.join();
}

// ---- Callbacks ----

AdMediationService::ListenerId AdMediationService::Subscribe(AdServiceListener listener) {
  std::lock_guard lock(_listenerLock);
  // Ids count upwards and are not handed out twice, so an old id cannot remove a later listener.
  // The map is sorted by id, so listeners are called in the order they subscribed.
  const ListenerId id = _nextListener++;
  _listeners.emplace(id, std::move(listener));
  return id;
}

void AdMediationService::Unsubscribe(ListenerId id) {
  // Deliver holds this lock while it calls listeners, so taking it waits for a callback in flight.
  std::lock_guard lock(_listenerLock);
  _listeners.erase(id);
}

// ---- Operations ----

void AdMediationService::Init(std::string appKey, std::vector<std::string> adUnits) {
  std::lock_guard lock(_stateLock);
  if (_initialized) {
    Log::Info("Ad service: already initialised");
    return;
  }
  // The refusal leaves _initialized false, so a later call with a key still works.
  if (appKey.empty()) {
    Log::Error("Ad service: initialisation refused: no application key");
    return;
  }
  _adUnits.clear();
  for (auto& unit : adUnits) {
    if (unit != RewardedUnit && unit != InterstitialUnit && unit != BannerUnit) {
      Log::Error("Ad service: unknown ad unit \"{}\" ignored", unit);
      continue;
    }
    // A unit named twice is stored once.
    if (std::find(_adUnits.begin(), _adUnits.end(), unit) == _adUnits.end()) _adUnits.push_back(std::move(unit));
  }
  _appKey = std::move(appKey);
  // Must come before the Serves call below, which answers false as long as this flag is unset.
  _initialized = true;
  Log::Info("Ad service: initialised (policy {})", AdPolicyName(_policy));
  if (Serves(RewardedUnit)) ScheduleRewardedLoad(_timing.LoadDelay);
}

bool AdMediationService::IsInitialized() const {
  std::lock_guard lock(_stateLock);
  return _initialized;
}

void AdMediationService::LoadInterstitial() {
  std::lock_guard lock(_stateLock);
  if (!_initialized || !Serves(InterstitialUnit)) {
    // Even an immediate refusal goes through the queue: the callback then runs on the worker and
    // not in the caller, which still holds the state lock here.
    Schedule({}, [](std::vector<AdNotice>& out) {
      out.push_back(Failure(AdNotice::Kind::InterstitialLoadFailed, AdErrorCode::NotInitialized,
                            "the service is not initialised for interstitials"));
    });
    return;
  }
  // No new notice follows when an interstitial is already in stock, so a caller waiting for
  // InterstitialReady should test IsInterstitialReady first.
  if (_interstitialReady || _interstitialLoading) return;
  _interstitialLoading = true;
  Schedule(_timing.LoadDelay, [this](std::vector<AdNotice>& out) {
    // Cleared before the policy is tested, so that after "no fill" the next LoadInterstitial
    // starts a fresh attempt. The closure takes no lock, because the worker already holds the
    // state lock while running it.
    _interstitialLoading = false;
    if (_policy == AdPolicy::Unavailable) {
      out.push_back(Failure(AdNotice::Kind::InterstitialLoadFailed, AdErrorCode::NoFill, "no fill"));
      return;
    }
    _interstitialReady = true;
    out.push_back(Notice(AdNotice::Kind::InterstitialReady));
  });
}

bool AdMediationService::IsInterstitialReady() const {
  std::lock_guard lock(_stateLock);
  return _interstitialReady;
}

void AdMediationService::ShowInterstitial() {
  std::lock_guard lock(_stateLock);
  auto fail = [this](int code, std::string text) {
    Schedule({}, [code, text = std::move(text)](std::vector<AdNotice>& out) {
      out.push_back(Failure(AdNotice::Kind::InterstitialShowFailed, code, text));
    });
  };
  if (!_interstitialReady) return fail(AdErrorCode::NoFill, "no interstitial is loaded");
  // This refusal comes before the stock is touched, so the loaded interstitial can still be shown
  // later.
  if (_showing) return fail(AdErrorCode::AlreadyShowing, "an advert is already showing");
  _interstitialReady = false;  // used up by this attempt, shown or not
  if (_policy == AdPolicy::Fail) return fail(AdErrorCode::ShowFailed, "the interstitial failed to show");
  Showing showing;
  showing.Kind = AdvertKind::Interstitial;
  showing.Epoch = _nextEpoch++;
  showing.Remaining = _timing.AdvertLength;
  // Filled in now and not at opening, so a second show request during ShowDelay is refused.
  // CurrentAdvert hides the advert until OpenAdvert sets Opened.
  _showing = showing;
  Schedule(_timing.ShowDelay, [this, epoch = showing.Epoch](std::vector<AdNotice>& out) { OpenAdvert(epoch, out); });
}

bool AdMediationService::IsRewardedVideoAvailable() const {
  std::lock_guard lock(_stateLock);
  return _rewardedAvailable;
}

void AdMediationService::ShowRewardedVideo() {
  std::lock_guard lock(_stateLock);
  auto fail = [this](int code, std::string text) {
    Schedule({}, [code, text = std::move(text)](std::vector<AdNotice>& out) {
      out.push_back(Failure(AdNotice::Kind::RewardedShowFailed, code, text));
    });
  };
  if (!_rewardedAvailable) return fail(AdErrorCode::NoFill, "no rewarded video is available");
  // Reached only while an interstitial occupies _showing: a rewarded video on show has already
  // cleared the availability tested above.
  if (_showing) return fail(AdErrorCode::AlreadyShowing, "an advert is already showing");
  // Unlike the interstitial, a rewarded video that fails to show stays in stock, since this return
  // precedes the clearing of the flag. No availability notice and no reload follow.
  if (_policy == AdPolicy::Fail) return fail(AdErrorCode::ShowFailed, "the rewarded video failed to show");
  // The video in stock is used up: out of stock until the next one has loaded.
  _rewardedAvailable = false;
  // Queued ahead of the opening, so listeners hear "unavailable" first even when ShowDelay is
  // zero.
  Schedule({}, [](std::vector<AdNotice>& out) { out.push_back(Availability(false)); });
  Showing showing;
  showing.Kind = AdvertKind::RewardedVideo;
  showing.Epoch = _nextEpoch++;
  showing.Remaining = _timing.AdvertLength;
  if (_policy == AdPolicy::NoReward && _presentation == Presentation::Automatic) {
    showing.AtEnd = CountdownEnd::Leave;  // the viewer gives up half-way through
    // A length of 5000 ms gives 2500. Whole milliseconds round down, so 5 gives 2, and SecondsLeft
    // adds the other 3 back for display.
    showing.Remaining = _timing.AdvertLength / 2;
  }
  _showing = showing;
  Schedule(_timing.ShowDelay, [this, epoch = showing.Epoch](std::vector<AdNotice>& out) { OpenAdvert(epoch, out); });
}

void AdMediationService::LoadBanner(BannerSize size, BannerPosition position) {
  std::lock_guard lock(_stateLock);
  if (!_initialized || !Serves(BannerUnit) || size.Width <= 0 || size.Height <= 0) {
    Schedule({}, [](std::vector<AdNotice>& out) {
      out.push_back(Failure(AdNotice::Kind::BannerLoadFailed, AdErrorCode::NotInitialized,
                            "the service is not initialised for banners"));
    });
    return;
  }
  // Of several loads in flight only the newest places a banner: after two calls, the closure
  // holding epoch 1 finds 2 and returns without a notice. A banner already up stays until its
  // replacement has loaded.
  const std::uint64_t epoch = ++_bannerEpoch;
  Schedule(_timing.LoadDelay, [this, epoch, position](std::vector<AdNotice>& out) {
    if (epoch != _bannerEpoch) return;  // destroyed or replaced meanwhile
    if (_policy == AdPolicy::Unavailable) {
      out.push_back(Failure(AdNotice::Kind::BannerLoadFailed, AdErrorCode::NoFill, "no fill"));
      return;
    }
    _banner = position;
    out.push_back(Notice(AdNotice::Kind::BannerLoaded));
  });
}

void AdMediationService::DestroyBanner() {
  std::lock_guard lock(_stateLock);
  // Makes a load still in flight stale; otherwise its banner would appear after having been
  // destroyed.
  ++_bannerEpoch;
  _banner.reset();
}

void AdMediationService::SetSegment(const AdSegment& segment) {
  std::lock_guard lock(_stateLock);
  _segment = segment.SegmentName;
  Log::Info("Ad service: segment \"{}\"", _segment);
}

std::string AdMediationService::Segment() const {
  std::lock_guard lock(_stateLock);
  return _segment;
}

void AdMediationService::SetConsent(bool consent) {
  std::lock_guard lock(_stateLock);
  _consent = consent;
  Log::Info("Ad service: consent {}", consent ? "given" : "withheld");
}

std::optional<bool> AdMediationService::Consent() const {
  std::lock_guard lock(_stateLock);
  return _consent;
}

void AdMediationService::SetPaused(bool paused) {
  std::lock_guard lock(_stateLock);
  // A repeated pause must not subtract the same running stretch twice, nor a repeated resume start
  // a second countdown.
  if (paused == _paused) return;
  // Stored even when no advert is open, because OpenAdvert reads it to decide whether the
  // countdown may start.
  _paused = paused;
  if (!_showing || !_showing->Opened || _showing->Watched) return;
  const auto now = SteadyClock::now();
  if (paused) {
    // Banks the time already played: 5000 ms left and 1200 ms running leaves 3800 for the resume.
    // The minimum stops the result at zero when the countdown has run out but the worker has not
    // yet handled it.
    _showing->Remaining -= std::min(_showing->Remaining, now - _showing->RunningSince);
    _showing->Epoch = _nextEpoch++;  // the scheduled end of the countdown no longer holds
  } else {
    StartCountdown();
  }
}

void AdMediationService::ValidateIntegration() const {
  std::lock_guard lock(_stateLock);
  Log::Info("Ad service integration: ---------------------------------");
  // Reports only whether a key was given, which keeps its text out of the log.
  Log::Info("Ad service integration: application key {}", _appKey.empty() ? "MISSING" : "present");
  for (std::string_view unit : {RewardedUnit, InterstitialUnit, BannerUnit})
    Log::Info("Ad service integration: ad unit {} {}", unit, Serves(unit) ? "VERIFIED" : "NOT INITIALISED");
  Log::Info("Ad service integration: simulated audience \"{}\"", AdPolicyName(_policy));
  if (!_initialized) Log::Error("Ad service integration: the service has not been initialised");
  Log::Info("Ad service integration: ---------------------------------");
}

// ---- Overlay ----

std::optional<AdvertView> AdMediationService::CurrentAdvert() const {
  std::lock_guard lock(_stateLock);
  if (!_showing || !_showing->Opened) return std::nullopt;
  AdvertView view;
  view.Kind = _showing->Kind;
  view.Watched = _showing->Watched;
  view.SecondsLeft = SecondsLeft(*_showing, SteadyClock::now());
  view.Length = std::chrono::duration<double>(_timing.AdvertLength).count();
  // Repeats the conditions of CloseAdvert. Change both together, or the overlay offers a button
  // that does nothing.
  view.CanClose = !_showing->Closing && (_showing->Kind == AdvertKind::RewardedVideo || _showing->Watched);
  return view;
}

void AdMediationService::CloseAdvert() {
  std::lock_guard lock(_stateLock);
  if (!_showing || !_showing->Opened || _showing->Closing) return;
  if (_showing->Kind == AdvertKind::Interstitial && !_showing->Watched) return;
  // Set before the close is queued. It turns away a second press, stops EndCountdown from granting
  // a reward in the gap, and lets CloseShowing go ahead even if a pause renews the epoch first.
  _showing->Closing = true;
  Schedule({}, [this, epoch = _showing->Epoch](std::vector<AdNotice>& out) { CloseShowing(epoch, out); });
}

std::optional<BannerPosition> AdMediationService::Banner() const {
  std::lock_guard lock(_stateLock);
  return _banner;
}

void AdMediationService::ClickBanner() {
  std::lock_guard lock(_stateLock);
  if (!_banner) return;
  Schedule({}, [](std::vector<AdNotice>& out) { out.push_back(Notice(AdNotice::Kind::BannerScreenPresented)); });
}

// ---- Tests and scripts ----

void AdMediationService::InjectNotice(AdNotice notice) {
  std::lock_guard lock(_stateLock);
  Schedule({}, [notice = std::move(notice)](std::vector<AdNotice>& out) { out.push_back(notice); });
}

void AdMediationService::Drain() {
  std::unique_lock lock(_stateLock);
  // An empty queue is not enough, because the worker empties it before it calls the listeners;
  // _delivering covers that gap. Tasks due in the future do not hold the caller up. Inside a
  // callback _delivering stays true, so the wait would not end.
  _idle.wait(lock, [this] {
    return _stopping || (!_delivering && (_tasks.empty() || _tasks.top().Due > SteadyClock::now()));
  });
}

// ---- Internals (state lock held) ----

void AdMediationService::Schedule(SteadyClock::duration delay, std::function<void(std::vector<AdNotice>&)> run) {
  // The sequence number settles equal due times, which keeps tasks in the order they were queued.
  _tasks.push(Task{SteadyClock::now() + delay, _nextSequence++, std::move(run)});
  // The worker may be asleep until a later task falls due; waking it makes it look at the head of
  // the queue again.
  _wake.notify_all();
}

void AdMediationService::ScheduleRewardedLoad(SteadyClock::duration delay) {
  // Allows one load in flight, and none while a video is in stock.
  if (_rewardedLoading || _rewardedAvailable) return;
  _rewardedLoading = true;
  Schedule(delay, [this](std::vector<AdNotice>& out) {
    _rewardedLoading = false;
    if (_policy == AdPolicy::Unavailable) return;  // never in stock: availability stays false
    _rewardedAvailable = true;
    out.push_back(Availability(true));
  });
}

void AdMediationService::StartCountdown() {
  // Needs an advert in _showing. Remaining is not reduced while the countdown runs; SetPaused and
  // SecondsLeft work out the elapsed part from this moment. The queued end carries the current
  // epoch, so a pause, which renews it, leaves that task without effect.
  _showing->RunningSince = SteadyClock::now();
  Schedule(_showing->Remaining,
           [this, epoch = _showing->Epoch](std::vector<AdNotice>& out) { EndCountdown(epoch, out); });
}

void AdMediationService::OpenAdvert(std::uint64_t epoch, std::vector<AdNotice>& out) {
  if (!_showing || _showing->Epoch != epoch) return;
  _showing->Opened = true;
  out.push_back(Notice(_showing->Kind == AdvertKind::RewardedVideo ? AdNotice::Kind::RewardedOpened
                                                                   : AdNotice::Kind::InterstitialOpened));
  // An advert that opens during a pause keeps its full countdown; SetPaused(false) starts it,
  // because Opened is now true.
  if (!_paused) StartCountdown();
}

void AdMediationService::EndCountdown(std::uint64_t epoch, std::vector<AdNotice>& out) {
  // The end is ignored if the advert has gone, if a pause has renewed the epoch, or if a close was
  // requested before the countdown ran out. In that last case no reward is granted.
  if (!_showing || _showing->Epoch != epoch || _showing->Closing) return;
  _showing->Remaining = {};
  // A viewer who leaves early gets neither the ended nor the rewarded notice: the advert closes
  // without ever being marked Watched.
  if (_showing->AtEnd == CountdownEnd::Leave) {
    CloseShowing(epoch, out);
    return;
  }
  _showing->Watched = true;
  if (_showing->Kind == AdvertKind::RewardedVideo) {
    out.push_back(Notice(AdNotice::Kind::RewardedEnded));
    // Under NoReward an interactive viewer can still watch to the end, and then only RewardedEnded
    // is reported.
    if (_policy == AdPolicy::Reward) {
      AdNotice reward = Notice(AdNotice::Kind::RewardedRewarded);
      reward.Reward = AdRewardPlacement{"DefaultRewardedVideo", "Virtual Item", 1};
      out.push_back(reward);
    }
  }
  if (_presentation == Presentation::Automatic) {
    // Makes CloseAdvert ignore presses during CloseDelay, so one close is queued. In interactive
    // presentation nothing is scheduled and the advert waits for the player.
    _showing->Closing = true;
    Schedule(_timing.CloseDelay, [this, epoch](std::vector<AdNotice>& later) { CloseShowing(epoch, later); });
  }
}

void AdMediationService::CloseShowing(std::uint64_t epoch, std::vector<AdNotice>& out) {
  // A pause renews the epoch; a close that was asked for still belongs to the advert on screen.
  if (!_showing || (_showing->Epoch != epoch && !_showing->Closing)) return;
  // Copied first, because the reset destroys the record. Tasks left over from this advert then
  // find no advert or a newer epoch.
  const AdvertKind kind = _showing->Kind;
  _showing.reset();
  if (kind == AdvertKind::RewardedVideo) {
    out.push_back(Notice(AdNotice::Kind::RewardedClosed));
    ScheduleRewardedLoad(_timing.LoadDelay);
  } else {
    out.push_back(Notice(AdNotice::Kind::InterstitialClosed));
  }
}

bool AdMediationService::Serves(std::string_view unit) const {
  return _initialized && std::find(_adUnits.begin(), _adUnits.end(), unit) != _adUnits.end();
}

double AdMediationService::SecondsLeft(const Showing& showing, SteadyClock::time_point now) const {
  SteadyClock::duration left = showing.Remaining;
  // While paused or watched, Remaining is already up to date. With 3800 ms left and 800 ms running
  // the result is 3.0 seconds.
  if (!_paused && !showing.Watched) left -= std::min(left, now - showing.RunningSince);
  // Shows the full length although the viewer leaves half-way: a 5000 ms advert starts at 2500 +
  // 2500 and closes with 2.5 seconds on display.
  if (showing.AtEnd == CountdownEnd::Leave) left += _timing.AdvertLength - _timing.AdvertLength / 2;
  return std::chrono::duration<double>(left).count();
}

// ---- Worker ----

void AdMediationService::WorkerLoop() {
  std::unique_lock lock(_stateLock);
  while (!_stopping) {
    if (_tasks.empty()) {
      _wake.wait(lock);
      continue;
    }
    // Copied, because the wait releases the lock and a push may then move the queue's elements.
    const auto due = _tasks.top().Due;
    if (due > SteadyClock::now()) {
      _wake.wait_until(lock, due);
      continue;
    }
    // Run everything due now, in order, collecting what to report.
    std::vector<AdNotice> notices;
    // Read once for the whole batch, so tasks that queue further undelayed tasks cannot prolong it
    // as the clock moves on.
    const auto now = SteadyClock::now();
    while (!_tasks.empty() && _tasks.top().Due <= now) {
      // Copied and popped before it runs, since running it may push new tasks and invalidate a
      // reference to the top.
      Task task = _tasks.top();
      _tasks.pop();
      task.Run(notices);
    }
    _delivering = true;
    // Callbacks may call operations that take the state lock, so it has to be free during
    // delivery.
    lock.unlock();
    Deliver(notices);
    lock.lock();
    _delivering = false;
    // Sent after batches without notices too, since Drain may be waiting for just such a task.
    _idle.notify_all();
  }
}

void AdMediationService::Deliver(const std::vector<AdNotice>& notices) {
  if (notices.empty()) return;
  std::lock_guard lock(_listenerLock);
  for (const AdNotice& notice : notices) {
    // Each notice reaches every listener before the next notice starts. A new notice kind needs
    // its own case below, or it is silently dropped.
    for (const auto& [id, listener] : _listeners) {
      switch (notice.What) {
        case AdNotice::Kind::RewardedOpened:
          Call(listener.RewardedOpened);
          break;
        case AdNotice::Kind::RewardedClosed:
          Call(listener.RewardedClosed);
          break;
        case AdNotice::Kind::RewardedEnded:
          Call(listener.RewardedEnded);
          break;
        case AdNotice::Kind::RewardedRewarded:
          Call(listener.RewardedRewarded, notice.Reward);
          break;
        case AdNotice::Kind::RewardedShowFailed:
          Call(listener.RewardedShowFailed, notice.Error);
          break;
        case AdNotice::Kind::RewardedAvailabilityChanged:
          Call(listener.RewardedAvailabilityChanged, notice.Available);
          break;
        case AdNotice::Kind::InterstitialReady:
          Call(listener.InterstitialReady);
          break;
        case AdNotice::Kind::InterstitialLoadFailed:
          Call(listener.InterstitialLoadFailed, notice.Error);
          break;
        case AdNotice::Kind::InterstitialOpened:
          Call(listener.InterstitialOpened);
          break;
        case AdNotice::Kind::InterstitialShowFailed:
          Call(listener.InterstitialShowFailed, notice.Error);
          break;
        case AdNotice::Kind::InterstitialClosed:
          Call(listener.InterstitialClosed);
          break;
        case AdNotice::Kind::BannerLoaded:
          Call(listener.BannerLoaded);
          break;
        case AdNotice::Kind::BannerLoadFailed:
          Call(listener.BannerLoadFailed, notice.Error);
          break;
        case AdNotice::Kind::BannerScreenPresented:
          Call(listener.BannerScreenPresented);
          break;
      }
    }
  }
}

}  // namespace Engine
