/*
 * Runs start-up as a routine that sets up services, pauses for consent, then turns on sound and
 * the banner. The remote values arrive separately through a notice and reach the advertising
 * adapter by way of a strict number parser.
 */
#include "core/Initialize.h"

#include "core/GameSystem.h"
#include "persistence/Saves.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/services/Analytics.h"
#include "services/AdvertisingAdapter.h"
#include "ui/SoundSystem.h"

#include <charconv>
#include <string>

namespace Vexalo {

// Trims blanks, drops one plus sign and requires the rest to be used up: " +45 " becomes "45" and
// gives 45, while "12s", a lone "+" and 2147483648 give nothing.
std::optional<std::int32_t> Initialize::ParseInt32(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(Blanks) - first + 1);
  if (text.front() == '+') text.remove_prefix(1);  // from_chars takes '-' only
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

void Initialize::Start() { StartRoutine(StartUp()); }

Engine::Routine Initialize::StartUp() {
  if (_settings == nullptr) Engine::Log::Error("Initialize has no game settings: the game runs with none");
  // Comes before the subscription because RemoteConfigsUpdate needs the advertising adapter
  // created here and returns early without it.
  GameSystem::Instance().Init(_settings);
  if (auto* analytics = GetWorld().GetSystem<Engine::GameAnalyticsService>()) {
    // Subscribed before Initialize so that a notice raised during that call is not missed.
    SubscribeUntilDestroyed(analytics->OnRemoteConfigsUpdated, &Initialize::RemoteConfigsUpdate);
    analytics->Initialize();
  }
  co_await Engine::WaitWhile([] { return Saves::PrivacyPolicy().Value() <= 0; });
  if (SoundSystem* sound = SoundSystem::Instance()) sound->Init();
  if (AdvertisingAdapter* ads = GameSystem::Instance().AdvertisingAdapter()) ads->LoadBanner();
}

void Initialize::RemoteConfigsUpdate() {
  auto* analytics = GetWorld().GetSystem<Engine::GameAnalyticsService>();
  AdvertisingAdapter* ads = GameSystem::Instance().AdvertisingAdapter();
  if (analytics == nullptr || ads == nullptr || _settings == nullptr) return;
  const AdSettings& defaults = _settings->AdSettings();
  // The default is passed as text, so it goes through the same parser as a remote value. The two
  // settings are handled apart: an unreadable timer does not stop the level from being applied.
  const auto timer =
      analytics->GetRemoteConfigsValueAsString("interstitial", std::to_string(defaults.InterstitialTimer()));
  if (auto seconds = ParseInt32(timer)) ads->SetInterstitialTimer(*seconds);
  const auto level = analytics->GetRemoteConfigsValueAsString("level_ads", std::to_string(defaults.LevelNumber()));
  if (auto number = ParseInt32(level)) ads->SetGameLevel(*number);
}

}  // namespace Vexalo
