// AdvertisingAdapter: the game's single entry to advertising. Game code asks it for a rewarded video
// or an interstitial and names the place that asks (AdPlacement); it applies the game's rules, tags
// the request for analytics and forwards it to the advertising module:
// - no interstitial while the stored completed-level number is below the level threshold;
// - in a development build the preference "ForceRewardedAds" (non-zero) grants rewarded videos at
//   once without showing them, and suppresses interstitials; a release build ignores it;
// - game time is frozen (time scale 0) while an advert is on screen and runs again (scale 1, whatever
//   it was before) when it closes.
//
// A plain object made by the game system at start-up with the advertising module, after the
// analytics adapter; InitAds then takes the advertising settings. It subscribes to the module at
// construction and removes its subscriptions when destroyed. Main thread.
#pragma once

#include "core/GameSettings.h"
#include "platform/scene/Connection.h"
#include "platform/scene/Object.h"
#include "services/AdPlacement.h"

#include <cstdint>
#include <functional>

namespace Modules::Advertising {
class Advertising;
}

namespace Vexalo {

class AdvertisingAdapter {
 public:
  /// Subscribes the open, close and availability steps to `advertising` (may be null: every request
  /// then ends as if no advert were available).
  explicit AdvertisingAdapter(Modules::Advertising::Advertising* advertising);
  AdvertisingAdapter(const AdvertisingAdapter&) = delete;
  AdvertisingAdapter& operator=(const AdvertisingAdapter&) = delete;

  /// Takes the gap and the level threshold from `settings`; initialises the module unless it
  /// initialises itself (then logs "Ads already enabled by AutoInitialize").
  void InitAds(const AdSettings& settings);
  /// `callback` (may be empty) is the step that grants the reward: it runs after the video closed
  /// having rewarded, or at once in forced mode; never when no video is available.
  void ShowRewardedVideo(std::function<void()> callback, AdPlacement placement);
  /// Asks for an interstitial; shown only past the level threshold, outside forced mode, when one is
  /// loaded and the interstitial timer has run out.
  void ShowInterstitial(AdPlacement placement);
  bool IsRewardedVideoAvailable() const;
  void LoadInterstitial();
  /// A banner at the bottom of the screen.
  void LoadBanner();
  void DestroyBanner();
  /// The module's minimum gap in seconds between interstitials (takes effect at its next restart).
  void SetInterstitialTimer(std::int32_t seconds);
  /// Interstitials are shown once the stored completed-level number has reached `level`.
  void SetGameLevel(std::int32_t level) { _gameLevel = level; }
  std::int32_t GameLevel() const { return _gameLevel; }
  void ValidateIntegration();

  /// Hooks for other code, each may be empty: an advert opened; an advert closed; the module's
  /// rewarded-video availability changed.
  std::function<void()> OnShowAds;
  std::function<void()> OnCloseAds;
  std::function<void(bool)> OnRewardedVideoAvailabilityChanged;

 private:
  bool ForcedMode() const;
  void AdOpened();
  void AdClosed();
  void AvailabilityChanged(bool available);

  Engine::Ref<Modules::Advertising::Advertising> _advertising;
  std::int32_t _gameLevel = 0;
  Engine::Connections _connections;  // dropped with the adapter, whichever side goes first
};

}  // namespace Vexalo
