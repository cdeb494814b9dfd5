/*
 * Runs the adverts of the game from the frame loop, while the ad service reports from its own
 * thread. Awake subscribes lambdas that only append a value to a locked queue, and Update takes
 * values off it and passes them to Handle, which changes the module's state and raises its events.
 * The rewarded callback, the reward flag and the interstitial timer are therefore left to the
 * frame loop and need no lock. The show, load and banner methods forward to the service and do
 * nothing to it when the world has none.
 */
#include "services/Advertising.h"

#include "platform/scene/Log.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Modules::Advertising {

void Advertising::Awake() {
  // A refused module leaves _registered false and _subscription empty, so Start skips Init and
  // OnDestroy has nothing to unsubscribe.
  if (!_instance.Claim(*this)) return;
  _registered = true;
  // The object lives as long as the game's one scene, so surviving scene loads needs nothing more.
  Engine::AdMediationService* service = Service();
  if (service == nullptr) {
    Engine::Log::Error("Advertising: there is no ad-mediation service; adverts are off");
    return;
  }
  Engine::AdServiceListener listener;
  listener.RewardedOpened = [this] { Enqueue(CallbackTypes::RewardedOpened); };
  listener.RewardedClosed = [this] { Enqueue(CallbackTypes::RewardedClosed); };
  listener.RewardedEnded = [this] { Enqueue(CallbackTypes::RewardedEnded); };
  listener.RewardedRewarded = [this](const Engine::AdRewardPlacement&) { Enqueue(CallbackTypes::RewardedReward); };
  listener.RewardedShowFailed = [this](const Engine::AdError&) { Enqueue(CallbackTypes::RewardedShowFailed); };
  listener.RewardedAvailabilityChanged = [this](bool available) {
    Enqueue(available ? CallbackTypes::RewardedAvailable : CallbackTypes::RewardedNotAvailable);
  };
  listener.InterstitialOpened = [this] { Enqueue(CallbackTypes::InterstitialOpened); };
  listener.InterstitialClosed = [this] { Enqueue(CallbackTypes::InterstitialClosed); };
  listener.BannerScreenPresented = [this] { Enqueue(CallbackTypes::BannerPresented); };
  _subscription = service->Subscribe(std::move(listener));
}

void Advertising::Start() {
  if (_registered && _autoInitialize) Init();
}

void Advertising::OnDestroy() {
  // After Unsubscribe returns no callback of ours runs any more, so the queue may go with us.
  if (_subscription)
    if (Engine::AdMediationService* service = Service()) service->Unsubscribe(*_subscription);
  _subscription.reset();
  _instance.Release(*this);
}

// Looked up afresh on each call and may be null, so callers check the result before using it.
Engine::AdMediationService* Advertising::Service() const { return GetWorld().GetSystem<Engine::AdMediationService>(); }

void Advertising::Enqueue(CallbackTypes value) {
  std::lock_guard lock(_queueLock);
  _callbacksToDispatch.push_back(value);
}

// The count can be out of date as soon as it is returned, since the service's thread may add a
// value once the lock is released.
std::size_t Advertising::QueuedCallbacks() const {
  std::lock_guard lock(_queueLock);
  return _callbacksToDispatch.size();
}

// A reward and a close queued together take two frames: the first sets the reward flag, the second
// reads it and runs the callback.
void Advertising::Update() {
  CallbackTypes value;
  {
    // Held only for the copy and the pop. The mutex is not recursive, so a handler that reached
    // Enqueue or QueuedCallbacks on this thread with the lock held would lock it twice.
    std::lock_guard lock(_queueLock);
    if (_callbacksToDispatch.empty()) return;
    value = _callbacksToDispatch.front();
    _callbacksToDispatch.pop_front();
  }
  Handle(value);  // outside the lock: handlers call the service and game code
}

void Advertising::Handle(CallbackTypes value) {
  switch (value) {
    case CallbackTypes::RewardedOpened:
      OnRewardedAdOpened.Raise();
      break;
    case CallbackTypes::RewardedClosed:
      RewardedClosed();
      break;
    case CallbackTypes::RewardedEnded:
      break;
    case CallbackTypes::RewardedReward:
      // RewardedClosed reads this flag later. It is set before the event is raised, so a listener
      // that calls ResetCallback still clears it.
      _successRewardedVideo = true;
      RewardedVideoAdReward.Raise();
      break;
    case CallbackTypes::RewardedShowFailed:
      ResetCallback();
      break;
    case CallbackTypes::RewardedAvailable:
      RewardedVideoAvailabilityChanged.Raise(true);
      break;
    case CallbackTypes::RewardedNotAvailable:
      RewardedVideoAvailabilityChanged.Raise(false);
      break;
    case CallbackTypes::InterstitialOpened:
      InterstitialAdOpened.Raise();
      break;
    case CallbackTypes::InterstitialClosed:
      // Restarted before the event, so a listener that sets its own wait with
      // StartInterstitialTimer has the last word.
      StartInterstitialTimer();
      InterstitialAdClosed.Raise();
      LoadInterstitial();
      break;
    case CallbackTypes::BannerPresented:
      BannerPresented.Raise();
      break;
  }
}

void Advertising::RewardedClosed() {
  // The request is finished before anyone is called back, so a callback that asks for the next
  // video keeps its own request.
  const bool rewarded = _successRewardedVideo;
  std::function<void()> callback = std::move(_actionCallback);
  ResetCallback();
  if (rewarded) {
    // Restarted before the callback, so with a positive gap an interstitial requested inside the
    // callback is held back.
    if (_rewardedResetsInterstitial) StartInterstitialTimer();
    if (callback) callback();
  }
  OnRewardedAdClosed.Raise();
}

void Advertising::Init() {
  // Comes before the service check, so the timer is set even in a world without a service.
  StartInterstitialTimer();
  Engine::AdMediationService* service = Service();
  if (service == nullptr) return;
  service->Init(AppKey(), {std::string(RewardedVideoUnit), std::string(InterstitialUnit), std::string(BannerUnit)});
  LoadInterstitial();
}

// A given addTime replaces the configured gap and is not added to it: with a gap of 30 and addTime
// 5 the wait is 5 seconds. A negative value puts the moment in the past, which lifts the wait.
void Advertising::StartInterstitialTimer(std::optional<float> addTime) {
  double seconds = addTime ? static_cast<double>(*addTime) : static_cast<double>(_interstitialTimer);
  // std::clamp would let NaN through, because its comparisons are false, and converting NaN to a
  // clock duration is undefined. Infinities also become no wait.
  if (!std::isfinite(seconds)) seconds = 0.0;
  seconds = std::clamp(seconds, -1e9, 1e9);  // keeps the time point representable
  const auto gap =
      std::chrono::duration_cast<Engine::LocalClock::TimePoint::duration>(std::chrono::duration<double>(seconds));
  _timeNextInterstitialAllowed = GetWorld().Clock().Now() + gap;
}

void Advertising::ShowRewardedVideo(std::function<void()> callback) {
  // Runs before the availability check, so a request that finds no video still drops the earlier
  // callback.
  ResetCallback();
  Engine::AdMediationService* service = Service();
  if (service == nullptr || !service->IsRewardedVideoAvailable()) {
    Engine::Log::Info("Rewarded video not available");
    return;
  }
  _actionCallback = std::move(callback);
  service->ShowRewardedVideo();
}

bool Advertising::IsRewardedVideoAvailable() const {
  const Engine::AdMediationService* service = Service();
  return service != nullptr && service->IsRewardedVideoAvailable();
}

void Advertising::ShowInterstitial() {
  Engine::AdMediationService* service = Service();
  if (service == nullptr) return;
  // Nothing remembers the request: once the load finishes, the caller has to ask again.
  if (!service->IsInterstitialReady()) {
    service->LoadInterstitial();
    return;
  }
  // If a close is handled at 12:00:00 with a gap of 30, a call at exactly 12:00:30 shows nothing
  // and one at 12:00:31 shows the advert. Showing does not restart the timer; handling the close
  // does.
  if (GetWorld().Clock().Now() > _timeNextInterstitialAllowed) service->ShowInterstitial();
}

void Advertising::LoadInterstitial() {
  if (Engine::AdMediationService* service = Service()) service->LoadInterstitial();
}

bool Advertising::IsInterstitialReady() const {
  const Engine::AdMediationService* service = Service();
  return service != nullptr && service->IsInterstitialReady();
}

void Advertising::LoadBanner(Engine::BannerPosition position) {
  if (Engine::AdMediationService* service = Service()) service->LoadBanner(Engine::BannerSize::Standard(), position);
}

void Advertising::DestroyBanner() {
  if (Engine::AdMediationService* service = Service()) service->DestroyBanner();
}

void Advertising::ResetCallback() {
  _actionCallback = nullptr;
  _successRewardedVideo = false;
}

void Advertising::SetSegment(const std::string& segmentName) {
  if (Engine::AdMediationService* service = Service()) service->SetSegment(Engine::AdSegment{segmentName});
}

void Advertising::ValidateIntegration() {
  if (Engine::AdMediationService* service = Service()) service->ValidateIntegration();
}

void Advertising::OnApplicationPause(bool paused) {
  if (Engine::AdMediationService* service = Service()) service->SetPaused(paused);
}

// Init reads the key when it runs, so a key set after that does not reach the service until Init
// is called again.
void Advertising::SetAppKeys(std::string android, std::string ios) {
  _appKeyAndroid = std::move(android);
  _appKeyIos = std::move(ios);
}

}  // namespace Modules::Advertising
