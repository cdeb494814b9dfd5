// A small game for the advertising and analytics tests: a headless world with a manual clock, the
// simulated ad service and the two analytics services writing into a fresh temporary folder, the
// hub, the advertising module and (on request) a level manager with levels, a preference store that
// Saves is attached to, and the game system initialised over all of it.
#pragma once

#include "core/GameEvents.h"
#include "core/GameSystem.h"
#include "core/LevelManager.h"
#include "persistence/Saves.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"
#include "platform/storage/PreferenceStore.h"
#include "services/Advertising.h"
#include "services/AdvertisingAdapter.h"
#include "services/AnalyticsAdapter.h"
#include "tests/support/TestWorld.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vexalo::Testing {

/// A fresh temporary folder, removed with everything in it when this goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// Reads analytics.jsonl in `folder`: one JSON value per line, without the "time" member (checked
/// to be present); empty when the file does not exist.
std::vector<nlohmann::ordered_json> ReadAnalytics(const std::filesystem::path& folder);

struct AdTestOptions {
  Engine::AdPolicy Policy = Engine::AdPolicy::Reward;
  Engine::AdTiming Timing = Engine::AdTiming::Immediate();
  Engine::AdMediationService::Presentation Presentation = Engine::AdMediationService::Presentation::Automatic;
  bool DevelopmentBuild = false;
  bool AutoInitialize = false;
  bool RewardedResetsInterstitial = false;
  int InterstitialGap = 30;  // AdSettings.InterstitialTimer
  int LevelThreshold = 1;    // AdSettings.LevelNumber
  int Levels = 0;            // levels of a level manager; none when 0
};

class AdTestGame {
 public:
  explicit AdTestGame(AdTestOptions options = {});
  ~AdTestGame();

  TempFolder Folder;  // declared first: outlives the store and the world
  std::unique_ptr<Engine::PreferenceStore> Store;
  Engine::Testing::TestWorld World;
  Engine::ManualClock* Clock = nullptr;
  Engine::AdMediationService* Service = nullptr;
  Engine::GameAnalyticsService* GameAnalytics = nullptr;
  Engine::EventAnalyticsService* EventAnalytics = nullptr;
  GameEvents* Hub = nullptr;
  Modules::Advertising::Advertising* Ads = nullptr;
  LevelManager* Manager = nullptr;
  std::shared_ptr<GameSettings> Settings = std::make_shared<GameSettings>();

  AdvertisingAdapter& Adapter() const { return *GameSystem::Instance().AdvertisingAdapter(); }
  AnalyticsAdapter& Analytics() const { return *GameSystem::Instance().AnalyticsAdapter(); }

  /// Lets the service deliver what is due, then runs one frame.
  void Frame();
  /// Frames (as Frame) until `done` holds; false when it still does not after `maxFrames`.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames = 200);
  /// Frames until the module's queue is empty and the service has nothing due.
  void Settle(int maxFrames = 200);
  std::vector<nlohmann::ordered_json> AnalyticsLines() const { return ReadAnalytics(Folder.Path()); }
  /// Lets the interstitial timer run out.
  void PassInterstitialGap();
};

}  // namespace Vexalo::Testing
