// The headless game on the shipped content: start-up on a first and a later launch, the language,
// the data folder's lock, and the script runner driving the game through its real input path.
#include "app/GameSession.h"
#include "app/GameTypes.h"
#include "app/Headless.h"
#include "app/LogRecorder.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "persistence/Saves.h"
#include "platform/content/Registry.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "services/Advertising.h"
#include "tests/support/FileSizeLimit.h"
#include "ui/PanelId.h"
#include "ui/UI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

using namespace Vexalo::App;
using Modules::UI::PanelId;

namespace {

// A new empty folder for one test's data, removed with everything in it.
class TempFolder {
 public:
  // mkdtemp replaces the six X characters in place, so it needs the string's own writable buffer.
  // If it fails, the constructor throws and the destructor does not run, so there is nothing to
  // remove.
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexalo-app-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    _path = pattern;
  }
  // The error_code form reports a failed removal without throwing, which a destructor must not do.
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

// Reads the panel names from the registered enum type, so that scripts are parsed with the names
// the game itself registers.
PanelNames PanelIdNames() {
  Engine::Registry registry;
  Vexalo::RegisterGameTypes(registry);
  const auto& values = registry.Find<PanelId>()->EnumValues;
  return PanelNames(values.begin(), values.end());
}

// Holds one game session at a time on a data folder that lasts for the whole test. `_session` is
// declared after the folder, the log and the panel names, so it is destroyed before them and the
// game has ended when its folder is removed.
class HeadlessGame : public ::testing::Test {
 protected:
  // The folder is "player0" until NewPlayer moves on to "player1". Calls between two NewPlayers
  // name the same folder, which is how a second Start becomes a later launch. The fixed seed
  // starts every session alike.
  SessionSettings Settings() const {
    SessionSettings settings;
    settings.ContentFolder = VEXALO_CONTENT;
    settings.DataDir = _data.Path() / ("player" + std::to_string(_player));
    settings.Seed = 7;
    return settings;
  }
  /// Starts a session and runs its start-up frames; with `consented`, as if the player had accepted
  /// the privacy policy in an earlier run (no consent window).
  void Start(std::string language = "", bool consented = true) {
    // The old session must be gone before the next one is made, because a second game on the same
    // data folder is refused.
    _session.reset();
    auto settings = Settings();
    settings.Language = std::move(language);
    _session = std::make_unique<GameSession>(settings);
    // Has to stand between construction, which opens the store, and the start-up frames, which
    // would otherwise stop at the consent step.
    if (consented) Vexalo::Saves::PrivacyPolicy().SetValue(1);
    _startFrames = _session->RunStartUp();
  }
  // Runs a script on the session as it stands, so a later Play goes on where the earlier one
  // stopped. `frameLimit` is compared with the session's total frame count, start-up included. A
  // script that does not parse fails the test.
  RunResult Play(std::string_view text, std::optional<std::int64_t> frameLimit = std::nullopt) {
    auto parsed = ParseScript(text, "play.script", _panels);
    EXPECT_TRUE(parsed.Errors.empty()) << parsed.Errors.front().Message;
    HeadlessHost host(*_session, Screenshots());
    return ScriptRunner(*_session, host, _log, _panels).Run(parsed.Value, frameLimit);
  }
  GameSession& Session() { return *_session; }
  /// Where the scripts' screenshots go.
  std::filesystem::path Screenshots() const { return _data.Path() / "screenshots"; }
  /// The next Start is a first launch, on a data folder of its own.
  void NewPlayer() {
    // Ends the session before the number changes; the folder that Settings names afterwards has
    // not been used yet.
    _session.reset();
    ++_player;
  }

  TempFolder _data;
  LogRecorder _log;
  PanelNames _panels = PanelIdNames();
  std::unique_ptr<GameSession> _session;
  int _player = 0;
  std::int64_t _startFrames = 0;
};

}  // namespace

TEST_F(HeadlessGame, FirstLaunchPlaysTheFirstLevelWithStartingCoinsAndALaterLaunchOpensTheMainMenu) {
  Start();
  // The first launch skips the main menu and goes straight into the level.
  EXPECT_EQ(Modules::UI::UI::Instance()->CurrentPanelId(), PanelId::GameScreen);
  EXPECT_EQ(Vexalo::Saves::SoftCurrency().Value(), 100);
  EXPECT_EQ(Vexalo::Saves::VibrationSetting().Value(), 1);
  ASSERT_NE(Session().FindNode("Level/Apple"), nullptr);
  EXPECT_EQ(Session().FindNode("Canvas/GameScreen/LevelCounter")->GetComponent<Engine::TextLabel>()->Text(), "Level 1");

  // The same folder again, so this is a later launch. The coins must still be 100, not 200: the
  // starting gift is given once.
  Start();
  EXPECT_EQ(Modules::UI::UI::Instance()->CurrentPanelId(), PanelId::MainMenu);
  EXPECT_EQ(Session().FindNode("Level/Apple"), nullptr) << "no level on screen";
  EXPECT_EQ(Vexalo::Saves::SoftCurrency().Value(), 100);
}

// Follows the animators from a building's preview to the next location's unlocking. The first
// Start only opens a store in which progress can be written; the second starts the game from those
// values.
TEST_F(HeadlessGame, TheShippedAnimatorsPlayBuildingAStageAndUnlockingTheNextLocation) {
  Start();
  Vexalo::Saves::LevelComplete().SetValue(3);
  Vexalo::Saves::Hammer().SetValue(36);  // the farm's four paid stages: 6 + 8 + 10 + 12
  Start();
  const std::string screen = "Canvas/Location/farm_screen/";
  // An ASSERT leaves only the function it stands in, here the lambda. After a failed script the
  // test itself goes on.
  auto play = [&](const std::string& text) {
    const RunResult result = Play(text);
    ASSERT_EQ(result.ExitCode, 0) << result.Message;
  };
  // Each click is followed by a single frame, so the states are caught just after they change: the
  // chosen tent shows its preview, then the build starts together with the first hammer.
  play(
      "click Canvas/MainMenu/LocationButton\nframes 1\n"
      "expect-animator " +
      screen +
      "Buildings/farm_ground Completed\n"
      "expect-animator " +
      screen +
      "Progress/Hammer1 Hammer_HammerOn\n"
      "expect-animator " +
      screen +
      "Progress/Hammer4 Hammer_HammerOn\n"
      "click " +
      screen +
      "Choices/Choice\nframes 1\n"
      "expect-animator " +
      screen +
      "Buildings/farm_tent Preview\n"
      "click " +
      screen +
      "BuildButton\nframes 1\n"
      "expect-animator " +
      screen +
      "Buildings/farm_tent Build\n"
      "expect-animator " +
      screen + "Progress/Hammer1 Hammer_Build\n");
  // The reference is read again after the next play. That works because the session, and with it
  // the node, stays the same in between.
  const Engine::UiRect& tent = Engine::UiRect::Of(*Session().FindNode(screen + "Buildings/farm_tent"));
  EXPECT_LT(tent.LocalScale().x, 0.5f) << "a building just built starts small and pops in";
  play(
      "wait 1\n"
      "expect-animator " +
      screen +
      "Buildings/farm_tent Completed\n"
      "expect-animator " +
      screen + "Progress/Hammer1 Hammer_Completed\n");
  EXPECT_FLOAT_EQ(tent.LocalScale().x, 1.0f) << "at rest, the building has its own scale again";

  // The other three stages, then on to the next location.
  const std::string buildNext =
      "click " + screen + "Choices/Choice\nframes 1\nclick " + screen + "BuildButton\nwait 1\n";
  // Each `buildNext` picks the first choice offered, builds it and waits a second for the
  // animation. With the tent that makes four stages, after which the button to the next location
  // must be active.
  play(buildNext + buildNext + buildNext + "expect-active " + screen + "NextLocationButton true\n" + "click " + screen +
       "NextLocationButton\nframes 2\nexpect-panel Map\n"
       "expect-animator Canvas/Map/Farm Unlocked\n"
       "expect-animator Canvas/Map/Harbour Locked\n"
       "wait 2.6\n"  // 1 s, the path's fill, 0.3 s: then the padlock opens
       "expect-animator Canvas/Map/Harbour Open\n"
       "expect-active Canvas/Map/Harbour/Padlock false\n");
  // Looked up while the opening animation runs, so the scale can be compared during it and after
  // it.
  const Engine::UiRect& harbour = Engine::UiRect::Of(*Session().FindNode("Canvas/Map/Harbour"));
  EXPECT_NE(harbour.LocalScale().x, 1.0f) << "the opening button moves";
  play("wait 1.6\nexpect-animator Canvas/Map/Harbour Unlocked\nexpect-panel Map\n");
  EXPECT_FLOAT_EQ(harbour.LocalScale().x, 1.0f) << "unlocked, the button has its own scale again";
  // No click here: the map moves on to the location by itself once the unlocking is over.
  play("wait 1.2\nexpect-panel Location\n");
}

TEST_F(HeadlessGame, AWatchedRewardedVideoPutsOffTheNextInterstitial) {
  Start();
  Start();  // a later launch: the main menu, no level completed, so no interstitial at the level's start
  const Modules::Advertising::Advertising* ads = Modules::Advertising::Advertising::Instance();
  ASSERT_NE(ads, nullptr);
  // Read after the last Start, because the pointer belongs to the module of the running session,
  // and before the video, so that any change comes from the play below.
  const auto before = ads->TimeNextInterstitialAllowed();
  // The two-second wait lets the advert run and close. The expected log line shows that the free
  // tip was really granted, so the comparison below is about a video that paid out.
  const RunResult result = Play(R"(click Canvas/MainMenu/PlayButton
frames 1
click Canvas/GameScreen/Buttons/TipButton
click Canvas/Tips/Frame/WatchButton
wait 2
expect-log ShowTipFree
)");
  ASSERT_EQ(result.ExitCode, 0) << result.Message;
  EXPECT_GT(ads->TimeNextInterstitialAllowed(), before) << "the shipped advertising settings restart the gap";
}

TEST_F(HeadlessGame, AFreshInstallationWaitsAtTheConsentWindowUntilTheScriptAcceptsIt) {
  Start("", /*consented=*/false);
  // RunStartUp gives up after this many frames, so equality means that start-up was still waiting
  // when the limit came.
  EXPECT_EQ(_startFrames, GameSession::MaxStartUpFrames) << "held at the consent step";
  EXPECT_FALSE(Session().StartUpFinished());
  EXPECT_EQ(Modules::UI::UI::Instance()->CurrentPanelId(), PanelId::Loading);
  EXPECT_TRUE(Session().FindNode("Canvas/PrivacyPolicy")->ActiveInHierarchy());
  EXPECT_EQ(Vexalo::Saves::SoftCurrency().Value(), 0) << "nothing is given before the game starts";

  // One click and one frame are enough to finish start-up, and the coins arrive only now.
  ASSERT_EQ(Play("click Canvas/PrivacyPolicy/Window/AcceptButton\nframes 1").ExitCode, 0);
  EXPECT_TRUE(Session().StartUpFinished());
  EXPECT_EQ(Vexalo::Saves::PrivacyPolicy().Value(), 1);
  EXPECT_FALSE(Session().FindNode("Canvas/PrivacyPolicy")->ActiveInHierarchy());
  EXPECT_EQ(Modules::UI::UI::Instance()->CurrentPanelId(), PanelId::GameScreen);
  EXPECT_EQ(Vexalo::Saves::SoftCurrency().Value(), 100);

  // Consent is again not written by the helper, so the missing window can only come from what the
  // click stored.
  Start("", /*consented=*/false);  // the stored consent holds: no window on the next start
  EXPECT_TRUE(Session().StartUpFinished());
  EXPECT_FALSE(Session().FindNode("Canvas/PrivacyPolicy")->ActiveInHierarchy());
  EXPECT_EQ(Modules::UI::UI::Instance()->CurrentPanelId(), PanelId::MainMenu);
}

TEST_F(HeadlessGame, LevelNamesTheLevelOnScreenWhateverItsRootIsCalled) {
  Start();
  // "Level" as the first name of a path stands for the level on screen, not for a node of that
  // name. The rename below proves it, since an ordinary search would no longer find the node.
  Engine::SceneNode* level = Session().FindNode("Level");
  ASSERT_NE(level, nullptr);
  level->SetName("Renamed");
  EXPECT_EQ(Session().FindNode("Level"), level);
  EXPECT_NE(Session().FindNode("Level/Question"), nullptr);
  EXPECT_EQ(Session().FindNode("Level/Nothing"), nullptr);
  // "Levels" begins with the same letters but must go through the ordinary search. Comparing the
  // two results holds whether or not such a node exists.
  EXPECT_EQ(Session().FindNode("Levels"), Session().World().Find("Levels")) << "only the whole first name";
}

TEST_F(HeadlessGame, TheLanguageChoosesTheTableAndAnUnknownOneIsExitCode2) {
  Start("Spanish");
  EXPECT_EQ(Session().FindNode("Level/Question")->GetComponent<Engine::TextLabel>()->Text(), "¡Toca la manzana!");
  // An unused folder is needed here, otherwise the check at the end that none was made would say
  // nothing.
  NewPlayer();
  auto settings = Settings();
  settings.Language = "Klingon";
  try {
    // The refusal comes from the constructor, before any frame is run. Reaching FAIL means that
    // the unknown language was accepted.
    GameSession session(settings);
    FAIL() << "started";
  } catch (const SessionError& error) {
    EXPECT_EQ(error.ExitCode(), 2);
    EXPECT_THAT(error.what(), ::testing::HasSubstr("--lang"));
    EXPECT_THAT(error.what(), ::testing::HasSubstr("English, Spanish"));
  }
  EXPECT_FALSE(std::filesystem::exists(settings.DataDir)) << "stopped before the data folder was made";
}

TEST_F(HeadlessGame, ASecondGameOnTheSameDataFolderStopsWithExitCode1) {
  Start();
  try {
    // Settings() names the folder of the session started above, which is still running and holds
    // the lock.
    GameSession second(Settings());
    FAIL() << "started";
  } catch (const SessionError& error) {
    EXPECT_EQ(error.ExitCode(), 1);
  }
  EXPECT_EQ(Vexalo::Saves::SoftCurrency().Value(), 100) << "the first game keeps its store";
}

TEST_F(HeadlessGame, AClickTapsThroughInputAndWinsTheLevelOnce) {
  Start();
  // The second tap falls on the same apple after the win. A completed-level number of 1 and not 2
  // shows that the win was counted once.
  const auto result = Play(
      "click Level/Apple\n"
      "expect-panel LevelWin\n"
      "click Level/Apple\n"  // the level is still on screen under the win panel
      "expect-level 1\n");
  EXPECT_EQ(result.ExitCode, 0) << result.Message;
}

TEST_F(HeadlessGame, EachCommandRunsItsFrames) {
  struct Case {
    const char* Script;
    std::int64_t Frames;
  };
  // At 60 frames a second, "wait 1" takes 60 frames and "wait 0.01", less than one frame, still
  // takes 1. A drag is one frame for the press, its moves and one for the release: 0.5 s gives 1 +
  // 30 + 1 = 32, and the default of 15 moves is 0.25 s. A drag of 0 s keeps one move, so 3. Touch
  // lines in a row share a frame, and expectations and screenshots take none.
  const std::vector<Case> cases = {
      {"wait 1", 60},
      {"wait 0", 0},
      {"wait 0.01", 1},
      {"frames 7", 7},
      {"tap 10 10", 2},
      {"click Canvas/GameScreen/LevelCounter", 2},
      {"drag 0 0 100 100", 1 + 15 + 1},
      {"drag 0 0 100 100 0", 3},
      {"dragto Level/Apple Level/Question 0.5", 1 + 30 + 1},
      {"hold 10 10 0.5", 1 + 30 + 1},
      {"key Space", 2},
      {"shake", 11},
      {"orientation LandscapeLeft", 1},
      {"touch 0 down 5 5\ntouch 1 down 9 9", 1},
      {"touch 0 down 5 5\n# between\ntouch 0 up 5 5\nframes 0\ntouch 1 down 5 5", 2},
      {"expect-level 0\nscreenshot first\nexpect-panel GameScreen", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Script);
    // Each case gets a first launch, so its script begins on the game screen with the first level
    // and nothing left over from the case before.
    NewPlayer();
    Start();
    // Taken after start-up, so only the script's own frames are counted.
    const std::int64_t before = Session().FramesRun();
    const auto result = Play(c.Script);
    EXPECT_EQ(result.ExitCode, 0) << result.Message;
    EXPECT_EQ(Session().FramesRun() - before, c.Frames);
  }
}

TEST_F(HeadlessGame, TouchLinesInARowReachTheGameInOneFrame) {
  Start();
  // The script ends without lifting the fingers, so the three touches are still in the input state
  // when it is read below.
  ASSERT_EQ(Play("touch 0 down 100 100\ntouch 1 down 200 200\ntouch 2 down 300 300").ExitCode, 0);
  const auto& touches = Session().Input().Touches();
  ASSERT_EQ(touches.size(), 3u);
  for (const auto& touch : touches) EXPECT_EQ(touch.Phase, Engine::TouchPhase::Began);
  // A second script on the same session: touches 0 and 1 carry on from the first one. The release
  // needs its frame too before the phase reads Ended.
  ASSERT_EQ(Play("touch 1 move 210 220\ntouch 0 up 100 100").ExitCode, 0);
  EXPECT_EQ(Session().Input().FindTouch(1)->Position, (Engine::Vector2{210, 220}));
  EXPECT_EQ(Session().Input().FindTouch(0)->Phase, Engine::TouchPhase::Ended);
  ASSERT_EQ(Play("orientation FaceDown\nshake").ExitCode, 0);
  EXPECT_EQ(Session().Input().Orientation(), Engine::DeviceOrientation::FaceDown);
  EXPECT_EQ(Session().Input().Acceleration(), (Engine::Vector3{0, -1, 0})) << "a shake ends at rest";
}

TEST_F(HeadlessGame, AFailedExpectationSaysWhereWhatWasExpectedAndWhatWasFound) {
  struct Case {
    const char* Line;
    const char* Message;
  };
  // The position is "play.script:2" because a "frames 1" line is put in front of each case. Some
  // cases check only the part with the expected and found values. The last one clicks a button
  // that exists but is not active, which counts as a failed expectation and not as a wrong path.
  const std::vector<Case> cases = {
      {"expect-panel MainMenu", "play.script:2: expect-panel MainMenu: expected MainMenu, found GameScreen"},
      {"expect-level 4", "play.script:2: expect-level 4: expected 4, found 0"},
      {"expect-coins 5", "expected 5, found 100"},
      {"expect-hammers 2", "expected 2, found 0"},
      {"expect-active Canvas/MainMenu true", "expect-active Canvas/MainMenu true: expected active, found not active"},
      {"expect-active Canvas/GameScreen false", "expected not active, found active"},
      {"expect-text Canvas/GameScreen/LevelCounter Level 9", "expected \"Level 9\", found \"Level 1\""},
      {"expect-log no such line ever", "expected a log line containing \"no such line ever\", found none among"},
      {"click Canvas/MainMenu/PlayButton", "expected \"Canvas/MainMenu/PlayButton\" on screen, found it is not active"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    NewPlayer();
    Start();
    // The five frames after the failing line must not run, so the total stays at start-up plus the
    // one frame before it.
    const auto result = Play(std::string("frames 1\n") + c.Line + "\nframes 5\n");
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_THAT(result.Message, ::testing::HasSubstr(c.Message));
    EXPECT_EQ(Session().FramesRun(), _startFrames + 1) << "nothing after the failure runs";
  }
}

TEST_F(HeadlessGame, APathThatMatchesNothingIsExitCode2) {
  // Exit code 2 marks a mistake in the script, against 1 for a game that behaved differently. In
  // the dragto case only the second path is wrong. The last case names a node that exists, yet it
  // ends with 2 as well and not as a text mismatch.
  for (const char* line : {"click Level/Kiwi", "dragto Level/Apple Nowhere", "expect-active Canvas/Shop true",
                           "expect-text Canvas/GameScreen/Nothing x", "expect-text Canvas/GameScreen nothing"}) {
    SCOPED_TRACE(line);
    NewPlayer();
    Start();
    const auto result = Play(std::string("frames 1\n") + line);
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_THAT(result.Message, ::testing::StartsWith(std::string("play.script:2: ") + line + ": "));
  }
}

TEST_F(HeadlessGame, ExpectLogSeesLinesWrittenDuringTheRun) {
  Start();
  // The line looked for is written by the command just before it, so the recorder has to be
  // listening while the script runs.
  EXPECT_EQ(Play("screenshot title\nexpect-log screenshot title: wrote").ExitCode, 0);
}

TEST_F(HeadlessGame, ScreenshotWritesAPngIntoTheScreenshotFolderOrFailsTheRun) {
  Start();
  EXPECT_EQ(Play("screenshot menu").ExitCode, 0);
  // The size check rules out an empty file or one that stops after its first few bytes.
  EXPECT_GT(std::filesystem::file_size(Screenshots() / "menu.png"), 100u);
  // A name that already ends in .png is used as it is, with no second extension.
  EXPECT_EQ(Play("screenshot again.png").ExitCode, 0);
  EXPECT_TRUE(std::filesystem::exists(Screenshots() / "again.png"));
  // A folder that cannot be made (a file stands in its way) fails the run with exit 1.
  std::filesystem::remove_all(Screenshots());
  // The temporary stream closes at the end of the statement and leaves a plain file where the
  // folder should be.
  std::ofstream(Screenshots()) << "not a folder";
  const RunResult result = Play("screenshot blocked");
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_THAT(result.Message, ::testing::HasSubstr("cannot be made"));
}

namespace {

// A host standing in for the window's: it shows the advert card it is given and records the touches
// the script makes, each with the frame it ends on.
class CardHost final : public ScriptHost {
 public:
  struct Touch {
    char What;  // 'p'ress, 'm'ove, 'r'elease
    Engine::Vector2 At;
    int Frame;
  };
  // Empty means that no advert is on screen. Otherwise it gives the button's position and whether
  // the advert may be closed.
  std::optional<Engine::Window::AdvertClose> Card;
  std::vector<Touch> Touches;
  // Counts the frames that ran; held ones go into `Held`. Each recorded touch takes its frame
  // number from here.
  int Frames = 0;
  /// Frames asked for and held (as a paused window holds them) before each one that runs.
  int HoldsBeforeEachFrame = 0;
  int Held = 0;

  Engine::InputFeed& Feed() override { return _feed; }
  // With two holds per frame the answers are Held, Held, Ran, then the same again. `_holding`
  // counts within one such group and starts over when a frame runs, while `Held` keeps the total.
  HostFrame Frame() override {
    if (_holding < HoldsBeforeEachFrame) {
      ++_holding;
      ++Held;
      return HostFrame::Held;
    }
    _holding = 0;
    ++Frames;
    return HostFrame::Ran;
  }
  // The plays on this host take no screenshots, so a call would be an error and fails loudly.
  std::filesystem::path Screenshot(const std::string&) override { throw std::runtime_error("no drawing"); }
  std::optional<Engine::Window::AdvertClose> AdvertCloseButton() const override { return Card; }

 private:
  // Writes press, move and release into the host's list and ignores the other kinds of input. A
  // release comes without a position, so its `At` keeps the default value.
  class Recorder final : public Engine::InputFeed {
   public:
    explicit Recorder(CardHost& host) : _host(host) {}
    void PressTouch(int, Engine::Vector2 at) override { _host.Touches.push_back({'p', at, _host.Frames}); }
    void MoveTouch(int, Engine::Vector2 at) override { _host.Touches.push_back({'m', at, _host.Frames}); }
    void ReleaseTouch(int) override { _host.Touches.push_back({'r', {}, _host.Frames}); }
    void SetKey(Engine::KeyCode, bool) override {}
    void SetAcceleration(Engine::Vector3) override {}
    void SetDeviceOrientation(Engine::DeviceOrientation) override {}

   private:
    CardHost& _host;
  };
  // Tied to this host by reference, so touches sent through the feed end up in this object's list.
  Recorder _feed{*this};
  int _holding = 0;
};

}  // namespace

TEST_F(HeadlessGame, CloseAdvertTapsTheCardsCloseButtonOnlyWhenItMayBeClosed) {
  Start();
  struct Case {
    std::optional<Engine::Window::AdvertClose> Card;
    int ExitCode;
    std::string Message;  // a part of the failure's message
  };
  // No card, a card that may not be closed yet, and one that may. The empty message of the last
  // case matches any text.
  const std::vector<Case> cases = {
      {std::nullopt, 1, "play.script:1: close-advert: expected an advert card on screen, found none"},
      {Engine::Window::AdvertClose{{270, 300}, false}, 1, "expected an advert that may be closed"},
      {Engine::Window::AdvertClose{{270, 300}, true}, 0, ""},
  };
  for (const auto& c : cases) {
    CardHost host;
    host.Card = c.Card;
    auto parsed = ParseScript("close-advert", "play.script", _panels);
    ASSERT_TRUE(parsed.Errors.empty());
    // The host counts frames without running the session, so only the script's own steps are under
    // test.
    const RunResult result = ScriptRunner(Session(), host, _log, _panels).Run(parsed.Value);
    EXPECT_EQ(result.ExitCode, c.ExitCode);
    EXPECT_THAT(result.Message, ::testing::HasSubstr(c.Message));
    if (c.ExitCode != 0) {
      EXPECT_TRUE(host.Touches.empty()) << "nothing is touched when there is nothing to close";
      continue;
    }
    // One finger on the button's centre for a frame, released in the next.
    ASSERT_EQ(host.Touches.size(), 2u);
    EXPECT_EQ(host.Touches[0].What, 'p');
    EXPECT_EQ(host.Touches[0].At, (Engine::Vector2{270, 300}));
    EXPECT_EQ(host.Touches[1].What, 'r');
    // The press is recorded at frame 0, one frame runs, the release is recorded at frame 1, and
    // one more frame lets it arrive: two frames in all.
    EXPECT_EQ(host.Touches[1].Frame, 1);
    EXPECT_EQ(host.Frames, 2);
  }
}

TEST_F(HeadlessGame, AHeldFrameIsAskedForAgainAndNothingIsPlayedMeanwhile) {
  // A paused window holds the frames it is asked for: the play waits, and goes on as if the pause
  // had never been, each touch in the same frame as without it.
  Start();
  auto parsed = ParseScript("tap 10 20\ndrag 0 0 30 0 0.05\nframes 2\ntap 5 5", "play.script", _panels);
  ASSERT_TRUE(parsed.Errors.empty());
  // Plays the script step by step on a new host and hands the host back for its records. Every
  // play uses the same parsed steps, so only the number of holds differs.
  const auto play = [&](int holds) {
    CardHost host;
    host.HoldsBeforeEachFrame = holds;
    ScriptPlay steps(Session(), host, _log, _panels, parsed.Value, std::nullopt, /*startUp=*/false);
    // Counts the steps that returned true. Each of them asks the host for one frame, run or held,
    // and the final step that returns false asks for none.
    int calls = 0;
    while (steps.Step()) ++calls;
    EXPECT_EQ(steps.Result().ExitCode, 0) << steps.Result().Message;
    EXPECT_EQ(calls, host.Frames + host.Held) << "one frame asked for per step";
    return host;
  };
  // The play without holds is the measure for the other. With two holds before each frame, the
  // held count must be exactly twice the frames that ran.
  const CardHost plain = play(0), held = play(2);
  EXPECT_EQ(held.Frames, plain.Frames);
  EXPECT_EQ(held.Held, 2 * held.Frames);
  ASSERT_EQ(held.Touches.size(), plain.Touches.size());
  for (std::size_t i = 0; i < plain.Touches.size(); ++i) {
    EXPECT_EQ(held.Touches[i].What, plain.Touches[i].What) << "touch " << i;
    EXPECT_EQ(held.Touches[i].At, plain.Touches[i].At) << "touch " << i;
    EXPECT_EQ(held.Touches[i].Frame, plain.Touches[i].Frame) << "touch " << i;
  }
}

TEST_F(HeadlessGame, TheFrameLimitStopsAnUnfinishedScriptWithExitCode1) {
  Start();
  const auto result = Play("frames 3\nwait 1\nexpect-level 0", _startFrames + 10);
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_THAT(result.Message, ::testing::HasSubstr("play.script:2: stopped after " + std::to_string(_startFrames + 10) +
                                                   " frames (--frames)"));
  EXPECT_EQ(Session().FramesRun(), _startFrames + 10);
}

TEST_F(HeadlessGame, AWaitWhileGameTimeStandsStillFailsInsteadOfHanging) {
  Start();
  // A wait is measured in game time, which does not move at scale 0. The runner has to notice
  // that, or the script would never end.
  Session().World().GetTime().SetTimeScale(0.0f);
  const auto result = Play("wait 0.1");
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_THAT(result.Message, ::testing::HasSubstr("found game time standing still"));
}

TEST_F(HeadlessGame, RunHeadlessChecksTheWholeScriptBeforeTouchingTheDataFolder) {
  const auto script = _data / "bad.script";
  // The first line is good and the second is an unknown command. Had the script been run line by
  // line, the data folder would exist by the time the error came up.
  std::ofstream(script) << "frames 1\nclack\n";
  Options options;
  options.Headless = true;
  options.Script = script;
  options.DataDir = _data.Path() / "fresh";
  // Takes both output streams, so the expected error text does not show up in the test's own
  // output.
  std::FILE* sink = std::tmpfile();
  EXPECT_EQ(RunHeadless(options, VEXALO_CONTENT, sink, sink), 2);
  std::fclose(sink);
  EXPECT_FALSE(std::filesystem::exists(_data.Path() / "fresh"));
}

// ---- A data folder that takes no changes ---------------------------------------------------------------------

namespace {

/// Runs `script` headless on `dataDir`, with whatever `around` sets up around the run only.
struct ScriptedRun {
  // Stays at -1 until the run has returned its own code.
  int ExitCode = -1;
  std::string Output;               // standard output and error
  std::vector<std::string> Errors;  // the error log
};

// Plays a first launch that accepts the privacy policy and buys a tip, so the run has changes to
// save. The coins go from 100 to 70, which the script can see in the running game whether or not
// anything reaches the disk.
ScriptedRun RunScriptOn(const std::filesystem::path& folder, const std::filesystem::path& dataDir,
                        const std::function<std::unique_ptr<Engine::Testing::FileSizeLimit>()>& around = {}) {
  // Written next to the data folder and before `around` is called, so whatever blocks the game's
  // saving does not block the script file.
  const auto script = folder / "buy-a-tip.script";
  std::ofstream(script) << "click Canvas/PrivacyPolicy/Window/AcceptButton\nframes 1\n"
                           "click Canvas/GameScreen/Buttons/TipButton\nexpect-coins 70\n";
  Options options;
  options.Headless = true;
  options.Script = script;
  options.DataDir = dataDir;
  options.Seed = 1;
  // open_memstream allocates this buffer and sets the pointer and the size when the stream is
  // flushed or closed. Both may be read only after fclose, and the buffer has to be released with
  // free.
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* sink = ::open_memstream(&text, &size);
  ScriptedRun run;
  {
    // Declared before the limit, so the limit is lifted first when the block ends. The errors are
    // copied out while the capture is still alive.
    Engine::LogCapture log;
    const auto limit = around ? around() : nullptr;
    run.ExitCode = RunHeadless(options, VEXALO_CONTENT, sink, sink);
    run.Errors = log.Errors();
  }
  std::fclose(sink);
  run.Output.assign(text, size);
  std::free(text);
  return run;
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
std::size_t CountOf(const std::vector<std::string>& lines, std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != line.npos; }));
}

// The part of the error message that the tests below count, without the folder's name.
constexpr std::string_view NotSaved = "could not save to";

}  // namespace

// A run on a full disk plays to its end, then says once that its changes are lost and ends with 1,
// though the script's every expectation held.
TEST_F(HeadlessGame, AScriptedRunOnAFullDiskSaysOnceThatItSavedNothingAndEndsWithExitCode1) {
  const auto data = _data / "full";
  // A limit of 0 bytes stands in for the full disk and covers only the run itself.
  const ScriptedRun run =
      RunScriptOn(_data.Path(), data, [] { return std::make_unique<Engine::Testing::FileSizeLimit>(0); });
  // The script alone would end with 0, so the 1 comes from the failed save.
  EXPECT_EQ(run.ExitCode, 1) << run.Output;
  EXPECT_EQ(CountOf(run.Errors, NotSaved), 1u) << ::testing::PrintToString(run.Errors);
  EXPECT_THAT(run.Errors, ::testing::Contains(::testing::HasSubstr(data.string())));

  // With room again, the same run saves and ends with 0.
  std::filesystem::remove_all(data);
  // The folder was removed, so this is a first launch again. The script depends on that for its
  // consent window and for the 100 coins.
  const ScriptedRun again = RunScriptOn(_data.Path(), data);
  EXPECT_EQ(again.ExitCode, 0) << again.Output;
  EXPECT_EQ(CountOf(again.Errors, NotSaved), 0u);
}

// A data folder that has become read-only (the lock file is there from an earlier run).
TEST_F(HeadlessGame, AScriptedRunOnAReadOnlyDataFolderSaysOnceThatItSavedNothingAndEndsWithExitCode1) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the full-disk case covers this";
  const auto data = _data / "read-only";
  // A normal run comes first, to create the folder and the lock file while writing is still
  // allowed.
  ASSERT_EQ(RunScriptOn(_data.Path(), data).ExitCode, 0);
  // Without the stored preferences the next run is a first launch again, as the script expects. It
  // also lets the last check show that no new file was written.
  std::filesystem::remove(data / "preferences.json");
  // Read and execute let the game enter the folder and open what is there, but not create a file
  // in it.
  std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const ScriptedRun run = RunScriptOn(_data.Path(), data);
  // Given back before the checks, so that the folder can be removed at the end even if one of them
  // fails.
  std::filesystem::permissions(data, std::filesystem::perms::owner_all);
  EXPECT_EQ(run.ExitCode, 1) << run.Output;
  EXPECT_EQ(CountOf(run.Errors, NotSaved), 1u) << ::testing::PrintToString(run.Errors);
  EXPECT_FALSE(std::filesystem::exists(data / "preferences.json"));
}
