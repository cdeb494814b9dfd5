/*
 * Translates level events, finished adverts, buildings and panel changes into calls on the two
 * analytics services. Signals from the hub and the module arrive through the connections made in
 * the constructor, while the other Log methods are called directly. Each handler finds the world
 * through World() and then looks up each service it uses separately, so one missing service does
 * not silence the other. The placement is the one piece of state kept between calls: it is set
 * when an advert is asked for, read when the advert is reported and then reset.
 */
#include "services/AnalyticsAdapter.h"

#include "core/GameEvents.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/services/Analytics.h"
#include "services/Advertising.h"

#include <chrono>
#include <string>

namespace Vexalo {

using Engine::EventAnalyticsService;
using Engine::GameAnalyticsService;

namespace {

// An info without a level gives an empty name, and the event is still sent.
std::string LevelName(const LevelInfo& info) { return info.Level ? info.Level->Id() : std::string(); }

// A finish before the start gives a negative count: -1.5 s becomes -1.
std::int64_t WholeSeconds(const LevelInfo& info) {
  // duration_cast cuts towards zero: 59.9 s is 59.
  return std::chrono::duration_cast<std::chrono::seconds>(info.FinishTime - info.StartTime).count();
}

}  // namespace

// The hub is looked up once, here. One registered later is not picked up, so the hub has to exist
// before this adapter is made.
AnalyticsAdapter::AnalyticsAdapter(Modules::Advertising::Advertising* advertising)
    : _advertising(advertising), _gameEvents(GameEvents::Instance()) {
  if (advertising != nullptr) {
    // An interstitial counts as complete when it closes, a rewarded video only when it grants its
    // reward. A video closed without a reward is therefore not logged as complete.
    _connections.push_back(advertising->InterstitialAdClosed.Add(this, &AnalyticsAdapter::LogInterstitialComplete));
    _connections.push_back(advertising->RewardedVideoAdReward.Add(this, &AnalyticsAdapter::LogRewardedComplete));
  }
  if (GameEvents* hub = _gameEvents.Get()) {
    _connections.push_back(hub->OnLevelStart.Add(this, &AnalyticsAdapter::LevelStart));
    _connections.push_back(hub->OnLevelComplete.Add(this, &AnalyticsAdapter::LevelComplete));
    _connections.push_back(hub->OnShowHints.Add(this, &AnalyticsAdapter::ShowHints));
    _connections.push_back(hub->OnSkipLevel.Add(this, &AnalyticsAdapter::SkipLevel));
  } else {
    Engine::Log::Error("AnalyticsAdapter: no game events hub is registered; level events will not be sent");
  }
}

// The module's world comes first and the hub's is the fallback. The result is null when neither is
// there, so callers must test it on every event and not keep it.
Engine::World* AnalyticsAdapter::World() const {
  if (auto* advertising = _advertising.Get()) return &advertising->GetWorld();
  if (GameEvents* hub = _gameEvents.Get()) return &hub->GetWorld();
  return nullptr;
}

void AnalyticsAdapter::LevelStart(LevelInfoPtr info) {
  Engine::World* world = World();
  if (!info || world == nullptr) return;
  if (auto* gameAnalytics = world->GetSystem<GameAnalyticsService>())
    gameAnalytics->AddProgressionEvent(GameAnalyticsService::ProgressionStatus::Start,
                                       std::to_string(info->LevelNumber));
}

// The level number goes out as an integer in the named event and as text in the progression event.
// The count is called "hints" here but "hint" in ShowHints and SkipLevel; renaming either would
// split the collected data.
void AnalyticsAdapter::LevelComplete(LevelInfoPtr info) {
  Engine::World* world = World();
  if (!info || world == nullptr) return;
  if (auto* events = world->GetSystem<EventAnalyticsService>())
    events->LogEvent(EVENT_LEVEL_COMPLETE, {{"level number", std::int64_t{info->LevelNumber}},
                                            {"level name", LevelName(*info)},
                                            {"time", WholeSeconds(*info)},
                                            {"hints", std::int64_t{info->Hint}}});
  if (auto* gameAnalytics = world->GetSystem<GameAnalyticsService>())
    gameAnalytics->AddProgressionEvent(GameAnalyticsService::ProgressionStatus::Complete,
                                       std::to_string(info->LevelNumber));
}

void AnalyticsAdapter::ShowHints(LevelInfoPtr info) {
  if (info) LevelEvent(EVENT_SHOW_HINTS, *info, "hint");
}

void AnalyticsAdapter::SkipLevel(LevelInfoPtr info) {
  if (info) LevelEvent(EVENT_SKIP_LEVEL, *info, "hint");
}

// Shared body of the tip and skip events. `countName` only chooses the key; the value under it is
// the info's Hint.
void AnalyticsAdapter::LevelEvent(std::string_view name, const LevelInfo& info, std::string_view countName) {
  Engine::World* world = World();
  if (world == nullptr) return;
  if (auto* events = world->GetSystem<EventAnalyticsService>())
    events->LogEvent(name, {{"level number", std::int64_t{info.LevelNumber}},
                            {"level name", LevelName(info)},
                            {std::string(countName), std::int64_t{info.Hint}}});
}

void AnalyticsAdapter::LogRewardedComplete() {
  // The name is taken before anything is sent, so both services report the same place.
  const std::string place(AdPlacementName(_placement));
  if (Engine::World* world = World()) {
    if (auto* events = world->GetSystem<EventAnalyticsService>())
      events->LogEvent(EVENT_ADS_COMPLETE, {{"type", std::string("Rewarded")}, {"place", place}});
    if (auto* gameAnalytics = world->GetSystem<GameAnalyticsService>())
      gameAnalytics->AddAdEvent(GameAnalyticsService::AdAction::RewardReceived,
                                GameAnalyticsService::AdType::RewardedVideo, "DefaultRewardedVideo", place);
  }
  // Reset even when there was no world to send to, so that a later advert is not credited to this
  // place.
  _placement = AdPlacement::Unknown;
}

// Runs on the close signal, so the ad event Show is sent after the interstitial has been seen, not
// when it opens.
void AnalyticsAdapter::LogInterstitialComplete() {
  const std::string place(AdPlacementName(_placement));
  if (Engine::World* world = World()) {
    if (auto* events = world->GetSystem<EventAnalyticsService>())
      events->LogEvent(EVENT_ADS_COMPLETE, {{"type", std::string("Interstitial")}, {"place", place}});
    if (auto* gameAnalytics = world->GetSystem<GameAnalyticsService>())
      gameAnalytics->AddAdEvent(GameAnalyticsService::AdAction::Show, GameAnalyticsService::AdType::Interstitial,
                                "DefaultInterstitialVideo", place);
  }
  _placement = AdPlacement::Unknown;
}

void AnalyticsAdapter::LogBuildLocation(const LocationInfo& info) {
  Engine::World* world = World();
  if (world == nullptr) return;
  // Any value of BuildingType that tests true is "premium"; both services get this same word.
  const std::string type = info.BuildingType ? "premium" : "free";
  if (auto* events = world->GetSystem<EventAnalyticsService>())
    events->LogEvent(EVENT_BUILD_LOCATION, {{"building number", std::int64_t{info.BuildingNumber}},
                                            {"building name", info.BuildingName},
                                            {"building type", type},
                                            {"current level", std::int64_t{info.CurrentLevel}}});
  // Building 2 named "Tent", free, at level 3 gives "Building Complete:2:Tent:free:3". The parts
  // are joined as they are, so a colon inside the name would add a part.
  if (auto* gameAnalytics = world->GetSystem<GameAnalyticsService>())
    gameAnalytics->AddDesignEvent(std::string(EVENT_BUILD_LOCATION) + ":" + std::to_string(info.BuildingNumber) + ":" +
                                  info.BuildingName + ":" + type + ":" + std::to_string(info.CurrentLevel));
}

// A player who came to Location from MainMenu gives "Referrer:Location:MainMenu": the current
// panel stands first.
void AnalyticsAdapter::LogReferrerUi(std::string_view currentPanel, std::string_view referrerPanel) {
  Engine::World* world = World();
  if (world == nullptr) return;
  if (auto* events = world->GetSystem<EventAnalyticsService>())
    events->LogEvent(EVENT_REFERRER,
                     {{"current panel", std::string(currentPanel)}, {"referrer panel", std::string(referrerPanel)}});
  if (auto* gameAnalytics = world->GetSystem<GameAnalyticsService>())
    gameAnalytics->AddDesignEvent(std::string(EVENT_REFERRER) + ":" + std::string(currentPanel) + ":" +
                                  std::string(referrerPanel));
}

}  // namespace Vexalo
