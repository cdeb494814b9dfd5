// InstallOutsideServices: puts the stand-ins for the ad-mediation and the two analytics services, the
// local notifications (their schedule in the data folder) and the device's facts into a world, set up the way the
// program runs: headless runs show adverts automatically at once and let the policy decide; the window shows them, with
// a real service's delays, for the player to watch or close.
#pragma once

#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"
#include "platform/services/DeviceInfo.h"

#include <filesystem>
#include <optional>

namespace Engine {

struct OutsideServicesOptions {
  /// The --ads policy.
  AdPolicy Ads = AdPolicy::Reward;
  /// Headless: automatic adverts with no delays (AdTiming::Immediate()), so a run that drains the
  /// service before each frame plays the same every time; else interactive ones with the default
  /// timing, for the window's overlay.
  bool Headless = true;
  /// Where analytics.jsonl and notifications.json go.
  std::filesystem::path DataFolder;
  /// The --remote-config file, if given.
  std::optional<std::filesystem::path> RemoteConfig;
  /// The API level the device reports.
  int ApiLevel = DeviceInfo::DefaultApiLevel;
};

/// Adds an AdMediationService, a GameAnalyticsService and an EventAnalyticsService (sharing one
/// journal), LocalNotifications and DeviceInfo to `world`. Call once, before the game scene is created.
void InstallOutsideServices(World& world, const OutsideServicesOptions& options);

}  // namespace Engine
