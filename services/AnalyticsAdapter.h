// AnalyticsAdapter: turns game happenings into events of the two analytics services
// (Engine::GameAnalyticsService and Engine::EventAnalyticsService, systems of the world).
//
// It listens to the game events hub for level start, completion, tips and skips, and to the
// advertising module for completed adverts; the location screen and ReferrerUi call it directly.
// Events, by operation (second service = named events with named values):
//   LevelStart          progression Start, name = level number
//   LevelComplete       "Level Complete" {level number, level name, time, hints}; progression Complete
//   ShowHints/SkipLevel "Show Hints"/"Skip Level" {level number, level name, hint}
//   LogRewardedComplete "Complete Show Ads" {type "Rewarded", place}; ad event RewardReceived
//   LogInterstitialComplete  "Complete Show Ads" {type "Interstitial", place}; ad event Show
//   LogBuildLocation    "Building Complete" {...}; design "Building Complete:number:name:premium|free:level"
//   LogReferrerUi       "Referrer" {current panel, referrer panel}; design "Referrer:current:referrer"
// After each advert event the placement goes back to Unknown.
//
// A plain object made by the game system at start-up with the advertising module; it subscribes at
// construction (to the hub registered then) and removes its subscriptions when destroyed. A world
// without the analytics services sends nothing. Main thread.
#pragma once

#include "core/LevelInfo.h"
#include "core/LocationInfo.h"
#include "platform/scene/Connection.h"
#include "platform/scene/Object.h"
#include "services/AdPlacement.h"

#include <string_view>

namespace Engine {
class World;
}

namespace Modules::Advertising {
class Advertising;
}

namespace Vexalo {

class GameEvents;

class AnalyticsAdapter {
 public:
  static constexpr std::string_view EVENT_ADS_COMPLETE = "Complete Show Ads";
  static constexpr std::string_view EVENT_LEVEL_COMPLETE = "Level Complete";
  static constexpr std::string_view EVENT_SKIP_LEVEL = "Skip Level";
  static constexpr std::string_view EVENT_SHOW_HINTS = "Show Hints";
  static constexpr std::string_view EVENT_BUILD_LOCATION = "Building Complete";
  static constexpr std::string_view EVENT_REFERRER = "Referrer";

  /// Subscribes to `advertising` (may be null) and to the registered hub, in the order of the top of
  /// this file.
  explicit AnalyticsAdapter(Modules::Advertising::Advertising* advertising);
  AnalyticsAdapter(const AnalyticsAdapter&) = delete;
  AnalyticsAdapter& operator=(const AnalyticsAdapter&) = delete;

  void LevelStart(LevelInfoPtr info);
  void LevelComplete(LevelInfoPtr info);
  void ShowHints(LevelInfoPtr info);
  void SkipLevel(LevelInfoPtr info);
  void LogRewardedComplete();
  void LogInterstitialComplete();
  void LogBuildLocation(const LocationInfo& info);
  /// Panel names as text, the current one first.
  void LogReferrerUi(std::string_view currentPanel, std::string_view referrerPanel);
  void LogRewardedShow(AdPlacement placement) { _placement = placement; }
  void LogInterstitialShow(AdPlacement placement) { _placement = placement; }

  /// The place of the advert now being asked for or shown; Unknown after each advert event.
  AdPlacement Placement() const { return _placement; }
  /// Set by the advertising adapter when it asks for an advert.
  void SetPlacement(AdPlacement placement) { _placement = placement; }

 private:
  Engine::World* World() const;
  void LevelEvent(std::string_view name, const LevelInfo& info, std::string_view countName);

  Engine::Ref<Modules::Advertising::Advertising> _advertising;
  Engine::Ref<GameEvents> _gameEvents;  // the hub subscribed to
  Engine::Connections _connections;     // dropped with the adapter, whichever side goes first
  AdPlacement _placement = AdPlacement::Unknown;
};

}  // namespace Vexalo
