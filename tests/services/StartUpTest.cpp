// The game's start-up routine (Initialize) and its last loading step (StartGameFromLoading) over the
// simulated services: first and later launches, privacy consent holding sound and banner, and the
// remote configuration values.
#include "core/GameEvents.h"
#include "core/GameSystem.h"
#include "core/Initialize.h"
#include "core/LoadingSequence.h"
#include "core/StartUpSteps.h"
#include "persistence/Saves.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"
#include "platform/services/DeviceInfo.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Ui.h"
#include "services/Advertising.h"
#include "services/AdvertisingAdapter.h"
#include "tests/services/AdTestGame.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/SoundTestScene.h"
#include "ui/SoundSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace Vexalo::Testing {
namespace {

// Tests fill this with designated initialisers, which must name the fields in the order they are
// declared.
struct StartUpOptions {
  int ApiLevel = Engine::DeviceInfo::DefaultApiLevel;
  /// The remote configuration file's JSON text; no file when empty.
  std::string RemoteConfig{};
  // When true, consent is stored before the world is built, as if given in an earlier run.
  bool Consented = false;
  /// The installation has started before (with these coins and vibration switch).
  bool Returning = false;
};

/// Saves attached to a store for as long as it lives.
class AttachedSaves {
 public:
  // Saves is reached through static calls, so one store is attached at a time. Detaching in the
  // destructor frees it for the next game, and copying is forbidden because a copy would detach a
  // second time.
  explicit AttachedSaves(Engine::PreferenceStore& store) { Saves::Attach(store); }
  ~AttachedSaves() { Saves::Detach(); }
  AttachedSaves(const AttachedSaves&) = delete;
  AttachedSaves& operator=(const AttachedSaves&) = delete;
};

/// The scene start-up works on: the services, the hub, the advertising module, a sound system with
/// a music source, and the start-up node with Initialize and a loading sequence that starts the game.
class StartUpGame {
 public:
  // The order matters: saved values and the remote file first, then the services, then the hub and
  // the nodes that use them, and the start-up node last, so that everything it works on already
  // exists.
  explicit StartUpGame(const StartUpOptions& options) : Store(Folder.Path() / "preferences.json"), Attachment(Store) {
    if (options.Returning) {
      // The call itself uses up the first start, so the one made during start-up sees a later
      // launch.
      Saves::IsFirstApplicationStart();  // the first start happened in an earlier run
      // 7 coins and vibration 0 differ from what a first launch would store at API level 33, 150
      // and 1, so an overwrite would show.
      Saves::SoftCurrency().SetValue(7);
      Saves::VibrationSetting().SetValue(0);
    }
    if (options.Consented) Saves::PrivacyPolicy().SetValue(1);
    std::optional<std::filesystem::path> remote;
    if (!options.RemoteConfig.empty()) {
      remote = Folder.Path() / "remote.json";
      // The temporary stream closes at the end of this statement, so the whole file is on disk
      // before the analytics service can read it.
      std::ofstream(*remote) << options.RemoteConfig;
    }
    Engine::InstallUi(World);
    Service = &World.AddSystem<Engine::AdMediationService>(Engine::AdPolicy::Reward, Engine::AdTiming::Immediate(),
                                                           Engine::AdMediationService::Presentation::Automatic);
    auto journal = std::make_shared<Engine::AnalyticsJournal>(Folder.Path());
    Analytics = &World.AddSystem<Engine::GameAnalyticsService>(journal, remote);
    World.AddSystem<Engine::EventAnalyticsService>(journal);
    Engine::DeviceInfo::Of(World).SetApiLevel(options.ApiLevel);

    Hub = &World.CreateNode("Hub").AddComponent<GameEvents>();
    kept.push_back(Hub->OnPlayLevel.Add([this] { ++PlayLevelRaised; }));
    kept.push_back(Hub->OnMainMenu.Add([this] { ++MainMenuRaised; }));
    // Built detached so that the application key is set before the module enters the world and
    // starts to work. The sound and start-up nodes below follow the same pattern.
    auto ads = World.CreateDetached("Advertising");
    ads->AddComponent<Modules::Advertising::Advertising>().SetAppKeys("test-app-key");
    World.Attach(std::move(ads));

    auto sound = World.CreateDetached("Sound");
    Music = &sound->CreateChild("Music").AddComponent<Engine::AudioSource>();
    Music->SetClip(SilentClip(8.0, "music"));
    // A looping clip does not run out, so IsPlaying tells whether the music was started however
    // many frames have passed.
    Music->SetLoop(true);
    sound->AddComponent<SoundSystem>().Configure({}, TestSoundConfig(), Music);
    World.Attach(std::move(sound));

    auto adSettings = std::make_shared<AdSettings>();
    // Interval 30 and level 3 are the values the remote configuration tests expect back when a
    // remote value is absent or unusable.
    adSettings->SetInterstitialTimer(30);
    adSettings->SetLevelNumber(3);
    Settings->SetAdSettings(adSettings);
    Settings->SetInitCoins(150);
    auto startUp = World.CreateDetached("StartUp");
    startUp->AddComponent<Initialize>().Configure(Settings);
    std::vector<std::unique_ptr<ISequence>> steps;
    steps.push_back(std::make_unique<StartGameFromLoading>());
    Sequence = &startUp->AddComponent<LoadingSequence>();
    Sequence->Configure(std::move(steps));
    World.Attach(std::move(startUp));
  }

  /// Lets the ad service deliver what is due, then runs `count` frames.
  void Frames(int count) {
    // Draining before each frame lets that frame see what is due, and the drain after the loop
    // delivers what the last frame caused, so callers can check at once.
    for (int i = 0; i < count; ++i) {
      Service->Drain();
      World.Frames(1);
    }
    Service->Drain();
  }
  bool BannerRequested() const { return Service->Banner().has_value(); }

  // Declaration order is also construction order: the store's path comes from the folder, and the
  // saves attach to the store. On the way down the store goes before its folder is removed.
  TempFolder Folder;
  Engine::PreferenceStore Store;
  AttachedSaves Attachment;  // before the world: Saves stays attached while the world goes
  Engine::Testing::TestWorld World;
  Engine::AdMediationService* Service = nullptr;
  Engine::GameAnalyticsService* Analytics = nullptr;
  GameEvents* Hub = nullptr;
  Engine::AudioSource* Music = nullptr;
  LoadingSequence* Sequence = nullptr;
  std::shared_ptr<GameSettings> Settings = std::make_shared<GameSettings>();
  int PlayLevelRaised = 0;
  int MainMenuRaised = 0;
  // Declared last, so it is destroyed first: the handlers capture `this` and raise the counters
  // above, and must be disconnected before those and the world go.
  Engine::Connections kept;
};

TEST(StartUp, TheFirstLaunchStoresTheVibrationDefaultByApiLevelAndTheStartingCoinsAndPlaysTheFirstLevel) {
  struct Case {
    int ApiLevel;
    int Vibration;
  };
  // 25 and 26 sit on either side of the switch from vibration off to on, and 19 and 33 lie further
  // out. Each pass builds a new game with its own folder, so each is a first launch again.
  for (const Case c : {Case{25, 0}, Case{26, 1}, Case{33, 1}, Case{19, 0}}) {
    SCOPED_TRACE(c.ApiLevel);
    StartUpGame game({.ApiLevel = c.ApiLevel, .Consented = true});
    game.Frames(3);
    EXPECT_TRUE(game.Sequence->Finished());
    EXPECT_EQ(Saves::VibrationSetting().Value(), c.Vibration);
    EXPECT_EQ(Saves::SoftCurrency().Value(), 150);
    EXPECT_EQ(game.PlayLevelRaised, 1);
    EXPECT_EQ(game.MainMenuRaised, 0);
  }
}

TEST(StartUp, ALaterLaunchOpensTheMainMenuAndLeavesCoinsAndVibrationAlone) {
  // At API level 33 a first launch would store vibration 1, so the saved 0 surviving shows that
  // the default was not applied again.
  StartUpGame game({.ApiLevel = 33, .Consented = true, .Returning = true});
  game.Frames(3);
  EXPECT_EQ(game.MainMenuRaised, 1);
  EXPECT_EQ(game.PlayLevelRaised, 0);
  EXPECT_EQ(Saves::SoftCurrency().Value(), 7);
  EXPECT_EQ(Saves::VibrationSetting().Value(), 0);
}

TEST(StartUp, WithoutConsentTheGameSystemAndAnalyticsStartButSoundAndBannerWaitUntilTheNextFrameAfterIt) {
  StartUpGame game({});
  // Ten frames, more than the three in which start-up finishes with consent, so that sound or a
  // banner that failed to wait would have time to appear.
  game.Frames(10);
  ASSERT_NE(GameSystem::Instance().GameSettings(), nullptr);
  // Compares addresses: the game system holds the very settings object that Initialize was given,
  // not a copy.
  EXPECT_EQ(GameSystem::Instance().GameSettings(), game.Settings.get());
  EXPECT_TRUE(game.Analytics->IsInitialized());
  EXPECT_FALSE(game.Music->IsPlaying()) << "the sound system waits for consent";
  EXPECT_FALSE(game.BannerRequested());

  // Stored between two frames with no call to tell the game, so start-up has to notice the new
  // value by itself in the next frame.
  Saves::PrivacyPolicy().SetValue(1);
  game.Frames(1);
  EXPECT_TRUE(game.Music->IsPlaying());
  EXPECT_TRUE(game.BannerRequested());
}

TEST(StartUp, ConsentFromAnEarlierRunStartsSoundAndBannerInTheFirstFrame) {
  StartUpGame game({.Consented = true});
  game.Frames(1);
  EXPECT_TRUE(game.Music->IsPlaying());
  EXPECT_TRUE(game.BannerRequested());
}

TEST(StartUp, RemoteValuesThatAreWholeNumbersReplaceTheAdvertisingSettingsAndOthersLeaveThem) {
  // Level and Timer are the values in force after start-up. Spaces around a number and a leading
  // plus are accepted, so " 7 " gives 7 and "+20" gives 20, and -2 is taken as it is. 2147483647
  // still fits an int, while 2147483648 is one too many and leaves 30. "12abc" is refused whole,
  // not read as 12, and true arrives as a text that is no number.
  struct Case {
    std::string Config;
    int Level;
    int Timer;
  };
  // The settings say level 3 and 30 seconds.
  const Case cases[] = {
      {R"({"level_ads": "5"})", 5, 30},
      {R"({"level_ads": 6, "interstitial": "45"})", 6, 45},
      {R"({"level_ads": " 7 ", "interstitial": "+20"})", 7, 20},
      {R"({"level_ads": "-2"})", -2, 30},
      {R"({"level_ads": "five", "interstitial": "4.5"})", 3, 30},
      {R"({"level_ads": "", "interstitial": "2147483648"})", 3, 30},
      {R"({"level_ads": "2147483647", "interstitial": "12abc"})", 2147483647, 30},
      {R"({"level_ads": true})", 3, 30},
      {R"({"other": "9"})", 3, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Config);
    StartUpGame game({.RemoteConfig = c.Config, .Consented = true});
    game.Frames(1);
    const AdvertisingAdapter* adapter = GameSystem::Instance().AdvertisingAdapter();
    ASSERT_NE(adapter, nullptr);
    // The two values end in different places: the level in the adapter, the interval in the
    // advertising module. A bad one does not hold back a good one.
    EXPECT_EQ(adapter->GameLevel(), c.Level);
    EXPECT_EQ(Modules::Advertising::Advertising::Instance()->GetInterstitialTimer(), c.Timer);
  }
}

TEST(StartUp, ALaterNotificationStartsAgainFromTheSettingsAsset) {
  StartUpGame game({.RemoteConfig = R"({"level_ads": "5"})", .Consented = true});
  game.Frames(1);
  AdvertisingAdapter* adapter = GameSystem::Instance().AdvertisingAdapter();
  // 11 is neither the asset's 3 nor the remote 5, so the check below can tell which source won.
  adapter->SetGameLevel(11);
  // Raises the notification by hand, with the remote values the service already holds; the file is
  // not changed in between.
  game.Analytics->OnRemoteConfigsUpdated.Raise();
  EXPECT_EQ(adapter->GameLevel(), 5) << "the remote value, not the adapter's current one, wins again";
  EXPECT_EQ(game.Settings->AdSettings().LevelNumber(), 3) << "the asset is never written";
}

TEST(StartUp, ADestroyedInitializeNoLongerHearsRemoteConfiguration) {
  StartUpGame game({.RemoteConfig = R"({"level_ads": "5"})", .Consented = true});
  game.Frames(1);
  AdvertisingAdapter* adapter = GameSystem::Instance().AdvertisingAdapter();
  // Removes the node at once, so its subscription must already be gone when the event is raised
  // below. The adapter is still used afterwards, so it must not belong to this node.
  game.World.DestroyImmediate(*game.World.Find("StartUp"));
  adapter->SetGameLevel(11);
  game.Analytics->OnRemoteConfigsUpdated.Raise();
  // Had the handler still been connected, it would have put the remote 5 back, as in the test
  // above.
  EXPECT_EQ(adapter->GameLevel(), 11);
}

}  // namespace
}  // namespace Vexalo::Testing
