// The level-win screen over the real hub, advertising adapter and save files: the mark before the
// panel, the caption, the congratulation that never repeats, the figure by the level's parity, the
// hammers paid towards the current location's next stage (and none once it is complete), the
// buttons that follow the progress bar, the music coming back when the panel closes, and the
// extra-coins button with and without a granted reward.
#include "core/LevelWinComponent.h"
#include "core/RewardCoinsButton.h"
#include "map/LocationStages.h"
#include "persistence/LocationSaveDataRecord.h"
#include "persistence/Serializer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Log.h"
#include "platform/services/Localization.h"
#include "tests/services/AdTestGame.h"
#include "ui/SoundSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using namespace Vexalo;
using Vexalo::Testing::AdTestGame;
using Vexalo::Testing::AdTestOptions;

namespace {

// Handed to the component as its Delay. Tests wait this long plus 0.05 s to land just after the
// mark gives way to the panel.
constexpr float MarkDelay = 0.5f;

EntityData Choice(std::int32_t id) { return EntityData(id, nullptr, {}, false); }

/// farm: stage 0 free; stage 1 costs 4; stage 2 costs 6 and is the last.
LocationPtr Farm() {
  return std::make_shared<const Location>("farm", std::vector<LocationLevel>{
                                                      LocationLevel(0, 0, {Choice(0)}),
                                                      LocationLevel(1, 4, {Choice(0), Choice(1)}),
                                                      LocationLevel(2, 6, {Choice(0)}),
                                                  });
}

/// The win panel's nodes, built in code the way the content lays them out.
struct WinPanel {
  Engine::SceneNode* Root = nullptr;
  LevelWinComponent* Win = nullptr;
  Engine::TextLabel* Title = nullptr;
  Engine::TextLabel* Subtitle = nullptr;
  Engine::TextLabel* Caption = nullptr;
  Engine::UiRect* TitleBlock = nullptr;
  Engine::SceneNode* Mark = nullptr;
  Engine::SceneNode* Content = nullptr;
  Engine::Animator* Claps = nullptr;
  Engine::SceneNode* Boy = nullptr;
  Engine::SceneNode* Flags = nullptr;
  Engine::SceneNode* Bar = nullptr;
  Engine::TextLabel* Percent = nullptr;
  Engine::SceneNode* Next = nullptr;
  Engine::SceneNode* OpenLocation = nullptr;
  Engine::SceneNode* Reward = nullptr;
  Engine::SceneNode* Exit = nullptr;
};

// Two distinct positions, so a test can tell from the title block whether the win component chose
// the layout with the progress bar (BuildTitle) or the one without (DefaultTitle).
const Engine::Vector3 DefaultTitle{0.0f, 300.0f, 0.0f};
const Engine::Vector3 BuildTitle{0.0f, 500.0f, 0.0f};

class LevelWinTest : public ::testing::Test {
 protected:
  // Everything the win panel reads is prepared here, before a test calls Build: save files in the
  // game's folder, rewards, translations and the map with the farm. The hammer tests depend on the
  // pay of 2 per level, and the coin tests on the amount of 25.
  explicit LevelWinTest(AdTestOptions options = {}) : Game(options) {
    Serializer::Attach(Game.Folder.Path());
    Game.Settings->SetHammersPerLevel({{0, 100, 2}});
    Game.Settings->SetWinLevelRewardedAmount(25);
    auto& localization = Game.World.AddSystem<Engine::Localization>();
    localization.SetTable("English", {{"t0", "Great!"},
                                      {"s0", "Sub great"},
                                      {"t1", "Super!"},
                                      {"s1", "Sub super"},
                                      {"t2", "Wow!"},
                                      {"s2", "Sub wow"},
                                      {"level_counter", "Level {0}"}});
    localization.SetCurrentLanguage("English");
    auto map = Game.World.CreateDetached("Map");
    map->AddComponent<MapManager>().Configure({Farm()});
    Map = Game.World.Attach(std::move(map)).GetComponent<MapManager>();
  }
  // The body runs before the members are destroyed, so the serializer is detached while the game
  // and its folder still exist.
  ~LevelWinTest() override { Serializer::Detach(); }

  /// Builds the panel inactive, with `titles` congratulations (t0.., s0..).
  WinPanel Build(int titles = 3) {
    WinPanel p;
    auto root = Game.World.CreateDetached("LevelWin");
    // Inactive until Open, so that the win sequence starts with the activation and not when the
    // root is attached.
    root->SetActive(false);
    LevelWinComponent::Parts parts;
    Engine::SceneNode& content = root->CreateChild("Content");
    Engine::SceneNode& title = content.CreateChild("Title");
    parts.CongratsText = &title.AddComponent<Engine::TextLabel>();
    parts.SubtitleText = &title.CreateChild("Subtitle").AddComponent<Engine::TextLabel>();
    parts.LevelText = &content.CreateChild("Caption").AddComponent<Engine::TextLabel>();
    // Title and subtitle share an index: "t1" goes with "s1". Asking for more than three would
    // need more entries in the fixture's translation table.
    for (int i = 0; i < titles; ++i) {
      parts.StringsTitle.push_back("t" + std::to_string(i));
      parts.StringsSubTitle.push_back("s" + std::to_string(i));
    }
    parts.Map = Map;
    Engine::SceneNode& bar = content.CreateChild("Bar");
    bar.SetActive(false);
    auto& fill = bar.AddComponent<Engine::Image>();
    fill.SetType(Engine::ImageType::Filled);
    p.Percent = &bar.CreateChild("Percent").AddComponent<Engine::TextLabel>();
    auto& progress = bar.AddComponent<LocationProgressBar>();
    progress.Configure(&fill, nullptr, p.Percent, nullptr);
    parts.ProgressBar = &progress;
    // Each pair holds the address of a field in `parts` and a node name, so one loop creates the
    // node, hides it and stores it in its field. A node that is active later was therefore
    // switched on by the component.
    for (auto [field, name] : {std::pair{&parts.NextLevelButton, "Next"}, std::pair{&parts.OpenLocationButton, "Open"},
                               std::pair{&parts.RewardCoinsButton, "Reward"}, std::pair{&parts.Flags, "Flags"},
                               std::pair{&parts.Boy, "Boy"}}) {
      Engine::SceneNode& node = content.CreateChild(name);
      node.SetActive(false);
      *field = &node;
    }
    // Unlike the nodes above, this one is not hidden here, so an odd level has to switch it off
    // itself.
    Engine::SceneNode& claps = content.CreateChild("Claps");
    parts.Claps = &claps.AddComponent<Engine::Animator>();
    // Two states are enough to observe the trigger: the animator starts in "Idle" and reaches
    // "Clap" only through the transition that "Play" fires.
    parts.Claps->SetController(std::make_shared<const Engine::AnimatorController>(
        "Claps", std::vector<Engine::AnimatorLayer>{{"Base",
                                                     {{"Idle", 1.0f, true, 1.0f, {}}, {"Clap", 1.0f, true, 1.0f, {}}},
                                                     "Idle",
                                                     {{false, "Idle", "Clap", "Play"}}}}));
    Engine::SceneNode& mark = root->CreateChild("Mark");
    mark.SetActive(false);
    parts.CorrectIcon = &mark;
    parts.WinPanel = {&content};
    // Also left as created, so that a test can see it being switched off on closing.
    Engine::SceneNode& exit = root->CreateChild("Confetti");
    parts.DisableOnExit = {&exit};
    parts.Delay = MarkDelay;
    parts.Title = title.GetComponent<Engine::UiRect>();
    parts.DefaultTitlePosition = DefaultTitle;
    parts.BuildTitlePosition = BuildTitle;
    root->AddComponent<LevelWinComponent>().Configure(parts);

    // `parts` is passed as a named object and keeps its references, and the nodes stay where they
    // are when the root moves into the world. That is why the handles can be collected after
    // attaching.
    p.Root = &Game.World.Attach(std::move(root));
    p.Win = p.Root->GetComponent<LevelWinComponent>();
    p.Title = parts.CongratsText.Get();
    p.Subtitle = parts.SubtitleText.Get();
    p.Caption = parts.LevelText.Get();
    p.TitleBlock = parts.Title.Get();
    p.Mark = &mark;
    p.Content = &content;
    p.Claps = parts.Claps.Get();
    p.Boy = parts.Boy.Get();
    p.Flags = parts.Flags.Get();
    p.Bar = &bar;
    p.Next = parts.NextLevelButton.Get();
    p.OpenLocation = parts.OpenLocationButton.Get();
    p.Reward = parts.RewardCoinsButton.Get();
    p.Exit = &exit;
    return p;
  }

  /// Opens the panel as the hub does after counting the level: `completed` is the stored number.
  void Open(WinPanel& panel, std::int32_t completed) {
    // The number must be stored before the activation: the caption is already correct when
    // SetActive returns, without a frame in between.
    Saves::LevelComplete().SetValue(completed);
    panel.Root->SetActive(true);
  }

  /// Saves the farm's record with stages 0 .. `built`.
  static void BuildFarmUpTo(std::int32_t built) {
    LocationSaveData record{"farm", {}};
    // Stages are inclusive, so BuildFarmUpTo(2) records 0, 1 and 2, which is the whole farm. The
    // record's name has to match the location's name, "farm".
    for (std::int32_t stage = 0; stage <= built; ++stage) record.Data.push_back({stage, 0});
    Serializer::Save("farm", record);
  }

  AdTestGame Game;
  MapManager* Map = nullptr;
};

// Samples both sides of the delay: 0.45 s after opening the mark is still alone, and at 0.55 s the
// content has replaced it and the level has been destroyed exactly once.
TEST_F(LevelWinTest, TheMarkShowsAloneForTheDelayThenThePanelWithTheCaptionAndTheLevelIsDestroyed) {
  WinPanel panel = Build();
  int destroyed = 0;
  Engine::Connections kept;
  kept.push_back(Game.Hub->OnDestroyLevel.Add([&] { ++destroyed; }));
  Open(panel, 7);
  EXPECT_EQ(panel.Caption->Text(), "Level 7") << "the number of the level just won";
  EXPECT_TRUE(panel.Mark->ActiveSelf());
  EXPECT_FALSE(panel.Content->ActiveSelf());
  Game.World.RunFor(MarkDelay - 0.05);
  EXPECT_TRUE(panel.Mark->ActiveSelf()) << "the delay is game time";
  EXPECT_EQ(destroyed, 0);
  Game.World.RunFor(0.1);
  EXPECT_FALSE(panel.Mark->ActiveSelf());
  EXPECT_TRUE(panel.Content->ActiveSelf());
  EXPECT_EQ(destroyed, 1);
  EXPECT_THAT(panel.Title->Text(), ::testing::AnyOf("Great!", "Super!", "Wow!"));
  EXPECT_EQ(
      panel.Subtitle->Text(), "Sub " +
                                  [&] {
                                    // Derives the expected subtitle from whichever title was
                                    // picked: "Great!" loses its exclamation mark, becomes "great"
                                    // and gives "Sub great".
                                    std::string title = panel.Title->Text();
                                    title.pop_back();
                                    title[0] = static_cast<char>(std::tolower(title[0]));
                                    return title;
                                  }())
      << "the subtitle belongs to its title";
}

// With two titles the rule forces strict alternation; with three there is a real choice. The 40
// wins check the rule each time, and the set shows that no title is left out.
TEST_F(LevelWinTest, ACongratulationIsNeverShownTwiceInARowAndEveryOneComesUp) {
  for (int titles : {2, 3}) {
    WinPanel panel = Build(titles);
    std::set<std::int32_t> seen;
    // No valid index equals -1, so the first win cannot be taken for a repetition.
    std::int32_t previous = -1;
    for (int win = 0; win < 40; ++win) {
      Open(panel, win + 1);
      Game.World.RunFor(MarkDelay + 0.05);
      const std::int32_t index = panel.Win->PreviousIndex();
      ASSERT_NE(index, previous) << titles << " titles, win " << win;
      ASSERT_GE(index, 0);
      ASSERT_LT(index, titles);
      EXPECT_EQ(panel.Title->Text(),
                Game.World.GetSystem<Engine::Localization>()->Translate("t" + std::to_string(index)));
      seen.insert(index);
      previous = index;
      // The panel must be closed before the next Open, because only a change from inactive to
      // active starts another win.
      panel.Root->SetActive(false);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(titles));
  }
}

// The exception to the rule against repeating: with one title there is nothing else to pick, so
// the same one has to come back on each of three wins.
TEST_F(LevelWinTest, ASingleTitleIsShownEveryTime) {
  WinPanel panel = Build(1);
  for (int win = 0; win < 3; ++win) {
    Open(panel, win + 1);
    Game.World.RunFor(MarkDelay + 0.05);
    EXPECT_EQ(panel.Title->Text(), "Great!");
    panel.Root->SetActive(false);
  }
}

// Each case builds its own panel, so nothing shown for level 3 can carry over to level 4.
TEST_F(LevelWinTest, AnOddLevelShowsTheBoyAndAnEvenOneTheClappingWithItsTrigger) {
  struct Case {
    std::int32_t Completed;
    bool Boy;
  };
  for (const Case& c : {Case{3, true}, Case{4, false}}) {
    WinPanel panel = Build();
    Open(panel, c.Completed);
    Game.World.RunFor(MarkDelay + 0.05);
    EXPECT_EQ(panel.Boy->ActiveSelf(), c.Boy) << c.Completed;
    EXPECT_EQ(panel.Claps->Node().ActiveSelf(), !c.Boy) << c.Completed;
    if (!c.Boy) {
      // Gives the animator frames in which to consume the trigger and leave "Idle".
      Game.World.Frames(2);
      EXPECT_EQ(panel.Claps->CurrentStateName(), "Clap") << "the trigger Play was set";
    }
    panel.Root->SetActive(false);
  }
}

// Starting from 1 hammer, the win pays 2, which makes 3. Stage 1 of the farm costs 4, so the bar
// goes from 1/4 = 25% to 3/4 = 75%. The stage is not yet paid for, so the extra-coins button
// appears first and the next-level button after its own delay.
TEST_F(LevelWinTest, HammersArePaidTowardsTheNextStageAndTheNextButtonFollowsThreeSecondsLater) {
  WinPanel panel = Build();
  Saves::Hammer().SetValue(1);
  Open(panel, 2);
  Game.World.RunFor(MarkDelay + 0.05);
  EXPECT_EQ(Saves::Hammer().Value(), 3) << "2 hammers for the level";
  EXPECT_TRUE(panel.Bar->ActiveSelf());
  EXPECT_EQ(panel.TitleBlock->LocalPosition(), BuildTitle);
  EXPECT_FALSE(panel.Flags->ActiveSelf());
  EXPECT_EQ(panel.Percent->Text(), "25%") << "1 of the stage's 4 while the bar waits";
  // The bar waits 1 s and fills for 0.5 s; the extra-coins button shows as it ends.
  int frames = 0;
  while (!panel.Reward->ActiveSelf() && frames++ < 200) Game.World.Frames(1);
  // The panel had already been up for 0.05 s when counting began, so the expected time is 1 + 0.5
  // - 0.05 = 1.45 s.
  EXPECT_NEAR(frames * Engine::Testing::TestWorld::FrameTime, LevelWinComponent::ProgressBarDelay + 0.5 - 0.05, 0.05);
  EXPECT_EQ(panel.Percent->Text(), "75%");
  EXPECT_FALSE(panel.OpenLocation->ActiveSelf());
  EXPECT_FALSE(panel.Next->ActiveSelf());
  // The delay is counted from the end of the bar, where the loop stopped. The checks fall 0.1 s
  // before and 0.1 s after it.
  Game.World.RunFor(LevelWinComponent::NextLevelButtonDelay - 0.1);
  EXPECT_FALSE(panel.Next->ActiveSelf());
  Game.World.RunFor(0.2);
  EXPECT_TRUE(panel.Next->ActiveSelf());
}

// The boundary case: 2 hammers plus 2 paid equals the cost of 4, so reaching the cost is enough
// and the bar ends at 100%.
TEST_F(LevelWinTest, AWinThatReachesTheCostExactlyOffersTheLocationAndNeverTheNextLevel) {
  WinPanel panel = Build();
  // Switched on beforehand, so the later check proves that the win hides the button and not merely
  // that it was never shown.
  panel.Reward->SetActive(true);  // as a previous win left it
  Saves::Hammer().SetValue(2);
  Open(panel, 2);
  // The mark and the bar together take 0.5 + 1 + 0.5 = 2 s; this stops 0.2 s after that.
  Game.World.RunFor(MarkDelay + LevelWinComponent::ProgressBarDelay + 0.7);
  EXPECT_EQ(Saves::Hammer().Value(), 4);
  EXPECT_EQ(panel.Percent->Text(), "100%");
  EXPECT_TRUE(panel.OpenLocation->ActiveSelf());
  EXPECT_FALSE(panel.Reward->ActiveSelf());
  Game.World.RunFor(LevelWinComponent::NextLevelButtonDelay + 1.0);
  EXPECT_FALSE(panel.Next->ActiveSelf());
}

// Stage 2 is the farm's last, so with stages 0 to 2 recorded there is nothing left to pay for.
// Without a bar to wait for, the extra-coins button is there as soon as the content shows, and the
// delay of the next-level button starts at that point.
TEST_F(LevelWinTest, ACompleteLocationEarnsNoHammersAndShowsTheFlagsAndTheNextButton) {
  BuildFarmUpTo(2);
  WinPanel panel = Build();
  Saves::Hammer().SetValue(5);
  Open(panel, 9);
  Game.World.RunFor(MarkDelay + 0.05);
  EXPECT_EQ(Saves::Hammer().Value(), 5);
  EXPECT_TRUE(panel.Flags->ActiveSelf());
  EXPECT_FALSE(panel.Bar->ActiveSelf());
  EXPECT_EQ(panel.TitleBlock->LocalPosition(), DefaultTitle);
  EXPECT_TRUE(panel.Reward->ActiveSelf());
  EXPECT_FALSE(panel.OpenLocation->ActiveSelf());
  Game.World.RunFor(LevelWinComponent::NextLevelButtonDelay + 0.05);
  EXPECT_TRUE(panel.Next->ActiveSelf());
}

// Closes at 0.1 s, while the mark is still up. The hammer count is read after closing, and the
// wait then runs far beyond the moment when the win would have paid.
TEST_F(LevelWinTest, ClosingThePanelStopsTheSequenceAndSwitchesOffItsExitNodes) {
  WinPanel panel = Build();
  Open(panel, 1);
  Game.World.RunFor(0.1);
  panel.Root->SetActive(false);
  const std::int32_t hammers = Saves::Hammer().Value();
  Game.World.RunFor(MarkDelay + 5.0);
  EXPECT_EQ(Saves::Hammer().Value(), hammers) << "a closed panel pays nothing";
  EXPECT_FALSE(panel.Exit->ActiveSelf());
}

// Going down and coming back have different causes: the hub's OnLevelComplete lowers the music,
// and deactivating the panel restores it. The second win shows that the pair works again after a
// full cycle.
TEST_F(LevelWinTest, TheMusicFadesDownForEachWinAndComesBackWhenThePanelCloses) {
  auto node = Game.World.CreateDetached("Sound");
  auto& music = node->CreateChild("Music").AddComponent<Engine::AudioSource>();
  music.SetClip(std::make_shared<Engine::AudioClip>("music", 1000, 1, std::vector<float>(8000)));
  music.SetLoop(true);
  auto& sound = node->AddComponent<SoundSystem>();
  sound.Configure({}, std::make_shared<SoundConfig>(SoundConfig::SoundMap{}), &music, 0.5f, 1.0f, 0.2f);
  Game.World.Attach(std::move(node));
  // The sound setting is stored before Init runs. The assertion below makes sure that music is
  // really playing, since the volume checks would mean little otherwise.
  Saves::SoundSetting().SetValue(1);
  sound.Init();
  Game.World.Frames(1);
  ASSERT_TRUE(music.IsPlaying());

  WinPanel panel = Build();
  for (int win = 1; win <= 2; ++win) {
    Engine::LogCapture quiet;  // the test config has no win or applause sound
    // Raised by hand because Open only stores a number and activates the panel; it does not tell
    // the hub about a win.
    Game.Hub->OnLevelComplete.Raise(std::make_shared<LevelInfo>());
    panel.Root->SetActive(true);
    Game.World.RunFor(1.0);
    EXPECT_FLOAT_EQ(music.Volume(), 0.2f) << "win " << win << ": down while the panel is up";
    panel.Root->SetActive(false);
    Game.World.RunFor(1.0);
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f) << "win " << win << ": back once it closed";
  }
}

class RewardCoinsTest : public LevelWinTest {
 protected:
  // Passes the options down to the game, so that a derived fixture can choose another ad policy.
  explicit RewardCoinsTest(AdTestOptions options = {}) : LevelWinTest(options) {}

  // Also fills Label and Fx, which stay null until a test has called this. The effect node is not
  // hidden here, so its hidden start is the button's doing.
  RewardCoinsButton& Button() {
    auto node = Game.World.CreateDetached("RewardCoins");
    Label = &node->AddComponent<Engine::TextLabel>();
    Fx = &node->CreateChild("CoinsFx");
    auto& button = node->AddComponent<RewardCoinsButton>();
    button.Configure(Label, Fx);
    return *Game.World.Attach(std::move(node)).GetComponent<RewardCoinsButton>();
  }

  Engine::TextLabel* Label = nullptr;
  Engine::SceneNode* Fx = nullptr;
};

// No frame runs between Button() and the checks, so the caption and the hidden effect must be
// ready once the node is attached.
TEST_F(RewardCoinsTest, TheCaptionIsPlusTheAmountAndTheCoinIconAndTheEffectStartsHidden) {
  Button();
  EXPECT_EQ(Label->Text(), "+25 <sprite name=\"coin\">");
  EXPECT_FALSE(Fx->ActiveSelf());
}

TEST_F(RewardCoinsTest, EachRewardedVideoAddsTheAmountAndShowsTheEffect) {
  RewardCoinsButton& button = Button();
  Saves::SoftCurrency().SetValue(10);
  // The coins go from 10 to 35 and then to 60. Settle has to run after each click because the
  // reward arrives through the ad callbacks. The second click shows that the button can be used
  // again.
  for (int click = 1; click <= 2; ++click) {
    button.OnClick();
    Game.Settle();
    EXPECT_EQ(Saves::SoftCurrency().Value(), 10 + 25 * click);
    EXPECT_TRUE(Fx->ActiveSelf());
  }
}

class RewardCoinsWithoutRewardTest : public RewardCoinsTest {
 protected:
  // The policy is fixed when the game is constructed, so the case without a reward needs its own
  // fixture.
  RewardCoinsWithoutRewardTest() : RewardCoinsTest({.Policy = Engine::AdPolicy::NoReward}) {}
};

TEST_F(RewardCoinsWithoutRewardTest, AVideoWithoutRewardLeavesTheCoinsAndHidesTheEffect) {
  RewardCoinsButton& button = Button();
  Saves::SoftCurrency().SetValue(10);
  // Shown first, as after an earlier reward, so that the final check proves the button hides it.
  Fx->SetActive(true);
  button.OnClick();
  Game.Settle();
  EXPECT_EQ(Saves::SoftCurrency().Value(), 10);
  EXPECT_FALSE(Fx->ActiveSelf());
}

}  // namespace
