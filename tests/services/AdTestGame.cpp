/*
 * Sets up and drives the world that the advertising and analytics tests run in. The constructor
 * wires the parts in order of dependence, runs one frame so that components start, initialises the
 * game system over them and settles. From then on a test makes requests and moves on with Frame,
 * FramesUntil or Settle, which drain the service into the module's queue before a frame handles
 * what is queued. The clock is manual, so the interstitial gap passes only when a test moves it.
 */
#include "tests/services/AdTestGame.h"
#include "tests/support/LevelTemplate.h"

#include "core/LevelComponent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Vexalo::Testing {

TempFolder::TempFolder() {
  // A name the system makes unique: a process id is not (every WebAssembly process has the same).
  std::string pattern = (std::filesystem::temp_directory_path() / "vexalo-services-XXXXXX").string();
  // mkdtemp writes the final name into the buffer it is given, so the path is stored only after
  // the call.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  _path = pattern;
}

TempFolder::~TempFolder() {
  // Failures to remove go into ec and are ignored: an exception leaving a destructor would end the
  // program.
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

std::vector<nlohmann::ordered_json> ReadAnalytics(const std::filesystem::path& folder) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(folder / Engine::AnalyticsJournal::FileName);
  std::string text;
  while (std::getline(in, text)) {
    // With exceptions turned off, malformed text gives a discarded value, which the check below
    // reports with the raw line.
    auto line = nlohmann::ordered_json::parse(text, nullptr, false);
    EXPECT_FALSE(line.is_discarded()) << text;
    EXPECT_TRUE(line.contains("time") && line["time"].is_string()) << text;
    line.erase("time");
    lines.push_back(std::move(line));
  }
  return lines;
}

AdTestGame::AdTestGame(AdTestOptions options) {
  Store = std::make_unique<Engine::PreferenceStore>(Folder.Path() / "preferences.json");
  Saves::Attach(*Store);

  auto clock = std::make_unique<Engine::ManualClock>(std::chrono::system_clock::now());
  // Taken before the move: the world owns the clock, and this pointer only observes it.
  Clock = clock.get();
  World.SetClock(std::move(clock));
  World.SetDevelopmentBuild(options.DevelopmentBuild);
  Engine::InstallUi(World);
  Service = &World.AddSystem<Engine::AdMediationService>(options.Policy, options.Timing, options.Presentation);
  auto journal = std::make_shared<Engine::AnalyticsJournal>(Folder.Path());
  GameAnalytics = &World.AddSystem<Engine::GameAnalyticsService>(journal, std::nullopt);
  EventAnalytics = &World.AddSystem<Engine::EventAnalyticsService>(journal);

  Hub = &World.CreateNode("Hub").AddComponent<GameEvents>();
  // Configured while detached, so that the flags are in place before the module can start.
  auto ads = World.CreateDetached("Advertising");
  auto& module = ads->AddComponent<Modules::Advertising::Advertising>();
  module.SetAppKeys("test-app-key");
  module.SetAutoInitialize(options.AutoInitialize);
  module.SetRewardedResetsInterstitial(options.RewardedResetsInterstitial);
  Ads = World.Attach(std::move(ads)).GetComponent<Modules::Advertising::Advertising>();

  if (options.Levels > 0) {
    std::vector<std::shared_ptr<const Level>> levels;
    for (int i = 0; i < options.Levels; ++i)
      levels.push_back(std::make_shared<Level>("L" + std::to_string(i + 1), Vexalo::Testing::QuestionLevelTemplate(),
                                               Engine::LocalizedText{"question_" + std::to_string(i + 1)}));
    auto manager = World.CreateDetached("LevelManager");
    manager->AddComponent<LevelManager>().SetAllLevels(std::move(levels));
    Manager = World.Attach(std::move(manager)).GetComponent<LevelManager>();
  }

  auto adSettings = std::make_shared<AdSettings>();
  adSettings->SetInterstitialTimer(options.InterstitialGap);
  adSettings->SetLevelNumber(options.LevelThreshold);
  Settings->SetAdSettings(adSettings);
  World.Frames(1);  // everyone starts (an auto-initialising module initialises here)
  GameSystem::Instance().Init(Settings);
  GameAnalytics->Initialize();
  Settle();
}

// Members go after this body in reverse order: the world, then the store, then the folder.
AdTestGame::~AdTestGame() {
  // The world goes before the store that Saves reads.
  Saves::Detach();
}

void AdTestGame::Frame() {
  Service->Drain();
  World.Frames(1);
}

bool AdTestGame::FramesUntil(const std::function<bool()>& done, int maxFrames) {
  // Testing before each frame means a condition that already holds costs no frame; the test after
  // the loop counts the last frame too.
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

void AdTestGame::Settle(int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Drained before the check, because a handled callback can make the service report again, as a
    // close does by asking for the next advert.
    Service->Drain();
    if (Ads->QueuedCallbacks() == 0) return;
    World.Frames(1);
  }
  ADD_FAILURE() << "the advertising queue did not empty";
}

// One second past the limit, because at the exact moment the module still refuses.
void AdTestGame::PassInterstitialGap() { Clock->Set(Ads->TimeNextInterstitialAllowed() + std::chrono::seconds(1)); }

}  // namespace Vexalo::Testing
