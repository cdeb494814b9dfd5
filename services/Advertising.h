// Advertising: the advertising module, the only code that talks to the ad-mediation service
// (Engine::AdMediationService, a system of the world). It initialises the service with the ad units
// "rewardedvideo", "interstitial" and "banner", shows rewarded videos and interstitials, loads and
// removes the banner, owns the interstitial timer, and turns the service's callbacks into its own
// events.
//
// The service calls back on its own thread. Those callbacks only reduce what they report to a
// CallbackTypes value and put it on the queue, under one lock; every frame (Update) the module takes
// at most one value off the queue and handles it, so every event, callback, flag and service call
// that follows runs on the frame loop, in the order the service reported, one per frame.
//
// A rewarded request: ShowRewardedVideo drops any earlier caller's callback and, when a video is
// available, keeps the new one while the video is up. When the close is handled the callback runs
// once, if the reward was handled before the close, and is then dropped; a video that closes without
// reward, or fails to show, drops it without running it.
//
// One module is registered per game (Instance), in Awake, so that it exists before the game system
// is initialised. A second one destroys its own node and does nothing else: it neither subscribes to
// the service nor initialises it. The queue, the stored callback and the interstitial timer belong to
// the registered module (there is one per game), so a world that is torn down leaves nothing behind.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/LocalClock.h"
#include "platform/scene/SingleInstance.h"
#include "platform/services/AdMediation.h"
#include "services/CallbackTypes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace Vexalo {
struct ServicesTypes;
}

namespace Modules::Advertising {

class Advertising final : public Engine::Component {
 public:
  /// The ad units the service is initialised with, in this order.
  static constexpr std::string_view RewardedVideoUnit = "rewardedvideo";
  static constexpr std::string_view InterstitialUnit = "interstitial";
  static constexpr std::string_view BannerUnit = "banner";

  /// The registered module, or null.
  static Advertising* Instance() { return _instance.Get(); }

  /// The service's application key (the editor-set Android key).
  const std::string& AppKey() const { return _appKeyAndroid; }
  /// When true the module initialises the service by itself before its first frame.
  bool AutoInitialize() const { return _autoInitialize; }

  /// Starts the interstitial timer (no extra time), initialises the service with AppKey and the
  /// three ad units, and asks it to load an interstitial.
  void Init();
  /// An interstitial may be shown once the local time is strictly later than
  /// now + `addTime` seconds (when given) or now + the interstitial gap.
  void StartInterstitialTimer(std::optional<float> addTime = std::nullopt);
  /// The minimum gap in seconds between interstitials; setting it does not restart the timer.
  void SetInterstitialTimer(std::int32_t seconds) { _interstitialTimer = seconds; }
  std::int32_t GetInterstitialTimer() const { return _interstitialTimer; }
  /// The moment after which the next interstitial may be shown.
  Engine::LocalClock::TimePoint TimeNextInterstitialAllowed() const { return _timeNextInterstitialAllowed; }

  /// Shows a rewarded video; `callback` (may be empty) runs on the frame loop after the video has
  /// closed, only when it granted its reward. With no video available, logs "Rewarded video not
  /// available" and nothing else happens.
  void ShowRewardedVideo(std::function<void()> callback);
  bool IsRewardedVideoAvailable() const;
  /// Without a loaded interstitial asks for one and returns; otherwise shows it only when the
  /// interstitial timer has run out.
  void ShowInterstitial();
  void LoadInterstitial();
  bool IsInterstitialReady() const;
  /// A banner of the service's standard size at `position`.
  void LoadBanner(Engine::BannerPosition position);
  void DestroyBanner();
  /// Drops the stored rewarded callback and the reward flag.
  void ResetCallback();
  void SetSegment(const std::string& segmentName);
  /// The service's report on its set-up, in the log.
  void ValidateIntegration();
  /// The application was paused (true) or resumed: passed on to the service.
  void OnApplicationPause(bool paused) override;

  /// Raised when the reward of a rewarded video is handled.
  Engine::Event<> RewardedVideoAdReward;
  Engine::Event<> InterstitialAdOpened;
  /// Raised when an interstitial's close is handled, after the timer restarted.
  Engine::Event<> InterstitialAdClosed;
  Engine::Event<bool> RewardedVideoAvailabilityChanged;
  Engine::Event<> BannerPresented;
  /// A rewarded video opened.
  Engine::Event<> OnRewardedAdOpened;
  /// A rewarded video closed, whether or not it rewarded (after the caller's callback).
  Engine::Event<> OnRewardedAdClosed;

  /// Values waiting for the frame loop (for tests and tools).
  std::size_t QueuedCallbacks() const;

  /// Set the editor fields from code (scenes built by code, tests); before the component is created.
  void SetAppKeys(std::string android, std::string ios = {});
  void SetRewardedResetsInterstitial(bool on) { _rewardedResetsInterstitial = on; }
  void SetAutoInitialize(bool on) { _autoInitialize = on; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend struct Vexalo::ServicesTypes;  // registers the editor-set fields

  Engine::AdMediationService* Service() const;
  void Enqueue(CallbackTypes value);
  void Handle(CallbackTypes value);
  void RewardedClosed();

  static inline Engine::SingleInstance<Advertising> _instance;

  // Editor-set.
  std::string _appKeyIos;  // kept for the iOS build; not read here
  std::string _appKeyAndroid;
  std::int32_t _interstitialTimer = 0;
  bool _rewardedResetsInterstitial = false;
  bool _autoInitialize = false;

  Engine::LocalClock::TimePoint _timeNextInterstitialAllowed{};
  std::function<void()> _actionCallback;
  bool _successRewardedVideo = false;

  mutable std::mutex _queueLock;  // the only state the service's thread touches
  std::deque<CallbackTypes> _callbacksToDispatch;

  std::optional<Engine::AdMediationService::ListenerId> _subscription;
  bool _registered = false;
};

}  // namespace Modules::Advertising
