/*
 * Passes advert requests on to the advertising module and turns the module's signals into hook
 * calls and time-scale changes. The module sits behind a Ref that is read anew in each call, so a
 * request made while there is none ends quietly. The two Show methods store the placement in the
 * analytics adapter before they call the module, because analytics reads it later, when the
 * advert's own signal arrives. Rewarded videos and interstitials share one pair of open and close
 * handlers. The level threshold starts at 0, so InitAds or SetGameLevel has to run before it holds
 * interstitials back.
 */
#include "services/AdvertisingAdapter.h"

#include "core/GameSystem.h"
#include "persistence/Saves.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "services/Advertising.h"
#include "services/AnalyticsAdapter.h"

namespace Vexalo {

AdvertisingAdapter::AdvertisingAdapter(Modules::Advertising::Advertising* advertising) : _advertising(advertising) {
  // Without a module there is nothing to subscribe to, and this adapter then never calls its
  // hooks.
  if (advertising == nullptr) return;
  _connections.push_back(advertising->OnRewardedAdOpened.Add(this, &AdvertisingAdapter::AdOpened));
  _connections.push_back(advertising->InterstitialAdOpened.Add(this, &AdvertisingAdapter::AdOpened));
  _connections.push_back(advertising->OnRewardedAdClosed.Add(this, &AdvertisingAdapter::AdClosed));
  _connections.push_back(advertising->InterstitialAdClosed.Add(this, &AdvertisingAdapter::AdClosed));
  _connections.push_back(
      advertising->RewardedVideoAvailabilityChanged.Add(this, &AdvertisingAdapter::AvailabilityChanged));
}

void AdvertisingAdapter::InitAds(const AdSettings& settings) {
  // Set before either return below, so a module that initialises itself gets the configured gap
  // too.
  SetInterstitialTimer(settings.InterstitialTimer());
  _gameLevel = settings.LevelNumber();
  auto* advertising = _advertising.Get();
  if (advertising == nullptr) return;
  if (advertising->AutoInitialize()) {
    Engine::Log::Info("Ads already enabled by AutoInitialize");
    return;
  }
  advertising->Init();
}

// The development flag is read from the module's world, so without a module this is false whatever
// the preference says. The null test must stay first.
bool AdvertisingAdapter::ForcedMode() const {
  auto* advertising = _advertising.Get();
  return advertising != nullptr && advertising->GetWorld().IsDevelopmentBuild() &&
         Saves::ForceRewardedAds().Value() != 0;
}

void AdvertisingAdapter::ShowRewardedVideo(std::function<void()> callback, AdPlacement placement) {
  if (AnalyticsAdapter* analytics = GameSystem::Instance().AnalyticsAdapter()) analytics->SetPlacement(placement);
  if (ForcedMode()) {
    Engine::Log::Info("Force rewarded ads successful");
    // The reward is granted before this method returns. The module is not called, so this request
    // neither opens an advert nor stops game time.
    if (callback) callback();
    return;
  }
  auto* advertising = _advertising.Get();
  // The callback is dropped without being run: no video, no reward.
  if (advertising == nullptr) {
    Engine::Log::Info("Rewarded video not available");
    return;
  }
  advertising->ShowRewardedVideo(std::move(callback));
}

void AdvertisingAdapter::ShowInterstitial(AdPlacement placement) {
  // With a threshold of 3, a stored 2 returns here and 3 goes on. Testing before SetPlacement
  // keeps a refused request from overwriting the placement of another advert.
  if (Saves::LevelComplete().Value() < _gameLevel) return;
  if (AnalyticsAdapter* analytics = GameSystem::Instance().AnalyticsAdapter()) analytics->SetPlacement(placement);
  if (ForcedMode()) return;
  if (auto* advertising = _advertising.Get()) advertising->ShowInterstitial();
}

bool AdvertisingAdapter::IsRewardedVideoAvailable() const {
  auto* advertising = _advertising.Get();
  return advertising != nullptr && advertising->IsRewardedVideoAvailable();
}

void AdvertisingAdapter::LoadInterstitial() {
  if (auto* advertising = _advertising.Get()) advertising->LoadInterstitial();
}

void AdvertisingAdapter::LoadBanner() {
  if (auto* advertising = _advertising.Get()) advertising->LoadBanner(Engine::BannerPosition::Bottom);
}

void AdvertisingAdapter::DestroyBanner() {
  if (auto* advertising = _advertising.Get()) advertising->DestroyBanner();
}

void AdvertisingAdapter::SetInterstitialTimer(std::int32_t seconds) {
  if (auto* advertising = _advertising.Get()) advertising->SetInterstitialTimer(seconds);
}

void AdvertisingAdapter::ValidateIntegration() {
  if (auto* advertising = _advertising.Get()) advertising->ValidateIntegration();
}

void AdvertisingAdapter::AdOpened() {
  // The hook runs before game time is stopped.
  if (OnShowAds) OnShowAds();
  if (auto* advertising = _advertising.Get()) advertising->GetWorld().GetTime().SetTimeScale(0.0f);
}

void AdvertisingAdapter::AdClosed() {
  // The hook runs first here too, before the scale goes back to 1.
  if (OnCloseAds) OnCloseAds();
  if (auto* advertising = _advertising.Get()) advertising->GetWorld().GetTime().SetTimeScale(1.0f);
}

void AdvertisingAdapter::AvailabilityChanged(bool available) {
  if (OnRewardedVideoAvailabilityChanged) OnRewardedVideoAvailabilityChanged(available);
}

}  // namespace Vexalo
