// Coins on the game screen: the balance against each cost, skips through the confirmation and
// through the free-skip video, restarts, the need-more-coins video, videos that end without reward,
// the price labels and the coin counter.
#include "core/CoinsCounter.h"
#include "core/GameScreenComponent.h"
#include "core/SkipLevelComponent.h"
#include "persistence/Saves.h"
#include "platform/ui/Button.h"
#include "tests/core/GameScreenGame.h"
#include "tests/support/InputDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace Vexalo;
using Modules::UI::PanelId;
using Vexalo::Testing::GameScreenGame;
using Vexalo::Testing::GameScreenOptions;

namespace {

// These paths start at the canvas, in the form that the game helper's Click, Text and Node take.
// Paths that start with "Frame/" are different: they are passed together with a pop-up and are
// looked up inside it.
constexpr const char* SkipButtonPath = "Canvas/GameScreen/Buttons/SkipLevelButton";
constexpr const char* RestartButtonPath = "Canvas/GameScreen/Buttons/RestartLevelButton";
constexpr const char* CounterPath = "Canvas/GameScreen/Coins/Count";

// Counts over all the events the game has recorded so far, not just those since the last step. A
// result of 1 therefore rules out both a missing report and a repeated one.
int NamedEventCount(const GameScreenGame& game, const std::string& name) {
  int count = 0;
  for (const auto& line : game.NamedEvents()) count += line["name"] == name ? 1 : 0;
  return count;
}

// Confirms the newest skip pop-up.
void ConfirmSkip(GameScreenGame& game) { game.Click("Frame/SkipButton", game.LastPopUp(PanelId::SkipLevel)); }

}  // namespace

// ---- The balance against each cost (skip 60, restart 10) -------------------------------------------

struct CostCase {
  // Also becomes the last part of the test's name through the generator below, so it must be
  // unique in the table and made only of characters that GoogleTest accepts in names.
  const char* Name;
  // Given to the game before the level is played, so it is the balance that the first press meets.
  std::int32_t Balance;
  // Only the presses; the test itself lets the game settle afterwards.
  std::function<void(GameScreenGame&)> Act;
  std::int32_t BalanceAfter;
  std::int32_t LevelsCompleted;  // the stored completed-level number afterwards
  bool Reloaded;                 // a new level record is on screen
  PanelId PopUp;                 // the pop-up left open, or GameScreen for none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const CostCase& c, std::ostream* os) { *os << c.Name; }

class GameScreenCosts : public testing::TestWithParam<CostCase> {};

// Runs one row in a fresh game. A reload is recognised by comparing the record pointers, not their
// contents, because a restart gives a new record for the same level number.
TEST_P(GameScreenCosts, ChargeOnlyWhatTheBalanceCovers) {
  const CostCase& c = GetParam();
  GameScreenOptions options;
  options.Coins = c.Balance;
  GameScreenGame game(options);
  game.PlayLevel();
  const LevelInfoPtr before = game.Screen->CurrentLevelInfo();
  c.Act(game);
  game.Settle();

  EXPECT_EQ(game.Coins(), c.BalanceAfter);
  EXPECT_EQ(Saves::LevelComplete().Value(), c.LevelsCompleted);
  EXPECT_EQ(game.Screen->CurrentLevelInfo() != before, c.Reloaded);
  // The row's own pop-up must be open exactly once and the other three not at all. A row that says
  // GameScreen matches none of the four, so all of them must be closed.
  for (PanelId id : {PanelId::SkipLevel, PanelId::OutOfCoins, PanelId::NeedMoreCoins, PanelId::Tips})
    EXPECT_EQ(game.PopUps(id).size(), id == c.PopUp ? 1u : 0u) << "pop-up " << static_cast<int>(id);
}

// The rows sit on both sides of each price. For the skip, 59 leads to the video offer and 60 to
// the confirmation, and neither press charges anything yet; confirmed, 60 leaves 0 and 61 leaves
// 1. For the restart, 9 is refused, 10 leaves 0 and 11 leaves 1, charged by the press itself with
// no confirmation. A restart reloads the level but leaves the completed number at 0.
const CostCase CostCases[] = {
    {"SkipBelowCostOffersTheVideo", 59, [](GameScreenGame& g) { g.Click(SkipButtonPath); }, 59, 0, false,
     PanelId::OutOfCoins},
    {"SkipAtCostAsksToConfirm", 60, [](GameScreenGame& g) { g.Click(SkipButtonPath); }, 60, 0, false,
     PanelId::SkipLevel},
    {"SkipConfirmedAtCost", 60,
     [](GameScreenGame& g) {
       g.Click(SkipButtonPath);
       ConfirmSkip(g);
     },
     0, 1, true, PanelId::GameScreen},
    {"SkipConfirmedAboveCost", 61,
     [](GameScreenGame& g) {
       g.Click(SkipButtonPath);
       ConfirmSkip(g);
     },
     1, 1, true, PanelId::GameScreen},
    {"SkipConfirmedAfterTheBalanceDropped", 60,
     [](GameScreenGame& g) {
       g.Click(SkipButtonPath);
       // The balance falls after the confirmation has opened, so the price has to be checked again
       // when it is confirmed. With 59 against 60 nothing is charged or skipped, the confirmation
       // goes away, and the coins offer appears in place of the free-skip video.
       Saves::SoftCurrency().SetValue(59);
       ConfirmSkip(g);
     },
     59, 0, false, PanelId::NeedMoreCoins},
    {"RestartBelowCost", 9, [](GameScreenGame& g) { g.Click(RestartButtonPath); }, 9, 0, false, PanelId::NeedMoreCoins},
    {"RestartAtCost", 10, [](GameScreenGame& g) { g.Click(RestartButtonPath); }, 0, 0, true, PanelId::GameScreen},
    {"RestartAboveCost", 11, [](GameScreenGame& g) { g.Click(RestartButtonPath); }, 1, 0, true, PanelId::GameScreen},
};

INSTANTIATE_TEST_SUITE_P(Cases, GameScreenCosts, testing::ValuesIn(CostCases),
                         [](const testing::TestParamInfo<CostCase>& param) { return std::string(param.param.Name); });

// ---- Skips ----------------------------------------------------------------------------------------------

TEST(GameScreenSkip, ConfirmedSkipMarksTheLevelReportsItAndLoadsTheNextOne) {
  GameScreenGame game;  // 100 coins, tips 30, skip 60
  game.PlayLevel();
  game.Click("Canvas/GameScreen/Buttons/TipButton");
  // Kept before the skip, since afterwards the screen returns the record of the next level.
  const LevelInfoPtr skipped = game.Screen->CurrentLevelInfo();
  game.Click(SkipButtonPath);
  ConfirmSkip(game);
  game.Settle();

  // 100 less 30 for the tip and 60 for the skip.
  EXPECT_EQ(game.Coins(), 10);
  EXPECT_TRUE(skipped->SkipLevel);
  EXPECT_EQ(game.Screen->CurrentLevelInfo()->LevelNumber, 2);
  EXPECT_EQ(game.Text("Canvas/GameScreen/LevelCounter"), "Level 2");
  // The parameters are compared inside the loop, which would pass without checking anything if the
  // event were absent; the flag closes that gap. The comparison takes the whole object, so an
  // extra or missing parameter fails too. The hint of 1 is the tip bought above.
  bool reported = false;
  for (const auto& line : game.NamedEvents())
    if (line["name"] == "Skip Level") {
      reported = true;
      EXPECT_EQ(line["parameters"], (nlohmann::json{{"level number", 1}, {"level name", "L1"}, {"hint", 1}}));
    }
  EXPECT_TRUE(reported);
  EXPECT_EQ(NamedEventCount(game, "Level Complete"), 1);
}

// The balance of 200 could pay for two skips, so a second charge would go through and be seen: one
// skip leaves 140, two would leave 80.
TEST(GameScreenSkip, AConfirmationPressedTwiceChargesAndSkipsOnce) {
  GameScreenOptions options;
  options.Coins = 200;
  GameScreenGame game(options);
  game.PlayLevel();
  game.Click(SkipButtonPath);
  const Engine::SceneNode* confirm = game.LastPopUp(PanelId::SkipLevel);
  ASSERT_NE(confirm, nullptr);
  // The handler is called on the component because a second click on the button could not reach
  // it.
  auto* skip = confirm->GetComponent<SkipLevelComponent>();
  ASSERT_NE(skip, nullptr);
  // Its button's handler twice in one frame (the button itself has gone with the fading
  // after-image by the second press): the pop-up is closing.
  skip->SkipButton();
  skip->SkipButton();
  game.Settle();

  EXPECT_EQ(game.Coins(), 140);
  EXPECT_EQ(Saves::LevelComplete().Value(), 1);
  EXPECT_EQ(NamedEventCount(game, "Skip Level"), 1);
}

// At 59 the player is one coin short of the skip, so the press brings the video offer. The skip
// must then have the same effects as a paid one, a marked record, a stored level and one report,
// with the balance still at 59.
TEST(GameScreenSkip, FreeSkipVideoSkipsWithoutCharging) {
  GameScreenOptions options;
  options.Coins = 59;
  GameScreenGame game(options);
  game.PlayLevel();
  const LevelInfoPtr skipped = game.Screen->CurrentLevelInfo();
  game.Click(SkipButtonPath);
  const Engine::SceneNode* offer = game.LastPopUp(PanelId::OutOfCoins);
  EXPECT_EQ(game.Text("Frame/Question", offer), "Get free skip?");
  game.Click("Frame/WatchButton", offer);
  game.Settle();

  EXPECT_EQ(game.Coins(), 59);
  EXPECT_TRUE(skipped->SkipLevel);
  EXPECT_EQ(Saves::LevelComplete().Value(), 1);
  EXPECT_EQ(game.Screen->CurrentLevelInfo()->LevelNumber, 2);
  EXPECT_TRUE(game.PopUps(PanelId::OutOfCoins).empty());
  EXPECT_EQ(NamedEventCount(game, "Skip Level"), 1);
}

// Every subscriber of the completion sees the skipped level's record, though the skip loads the
// next level (and so replaces the manager's record) before the analytics adapter hears of it.
TEST(GameScreenSkip, TheCompletionReportedIsTheSkippedLevelsPaidOrFree) {
  // The two ways to skip end in the same completion report, so one body checks both and names the
  // case in each message.
  struct Case {
    const char* Name;
    std::int32_t Coins;
    bool Paid;  // else through the free-skip video
  };
  for (const Case& c : {Case{"paid", 100, true}, Case{"free", 59, false}}) {
    GameScreenOptions options;
    options.Coins = c.Coins;
    GameScreenGame game(options);
    game.PlayLevel();
    // The tip gives the paid run a hint count of 1 to find in the report. It fits the balance: 100
    // less 30 leaves 70, still enough for the skip at 60. The free run buys none, so there the
    // level's number and name tell the records apart.
    if (c.Paid) game.Click("Canvas/GameScreen/Buttons/TipButton");
    game.Click(SkipButtonPath);
    if (c.Paid)
      ConfirmSkip(game);
    else
      game.Click("Frame/WatchButton", game.LastPopUp(PanelId::OutOfCoins));
    game.Settle();

    // Makes sure that the next level has already replaced the record; otherwise the checks on the
    // report would prove little.
    ASSERT_EQ(game.Screen->CurrentLevelInfo()->LevelNumber, 2) << c.Name;
    std::vector<nlohmann::json> completions;
    for (const auto& line : game.NamedEvents())
      if (line["name"] == "Level Complete") completions.push_back(line["parameters"]);
    // Asserted rather than expected, because the lines below index the first element.
    ASSERT_EQ(completions.size(), 1u) << c.Name;
    EXPECT_EQ(completions[0]["level number"], 1) << c.Name;
    EXPECT_EQ(completions[0]["level name"], "L1") << c.Name;
    EXPECT_EQ(completions[0]["hints"], c.Paid ? 1 : 0) << c.Name;
  }
}

// ---- Videos that do not reward ----------------------------------------------------------------------------

struct NoRewardCase {
  const char* Name;
  // Decides how the video ends in this case; none of the policies used in the table gives a
  // reward.
  Engine::AdPolicy Policy;
  PanelId PopUp;
  // Also chooses the pop-up for the tip button: 5 coins bring the video offer, while 100 buy a tip
  // and open the tips panel.
  std::int32_t Balance;
  // Brings up the pop-up under test and may spend coins on the way.
  std::function<void(GameScreenGame&)> Open;
  // A path inside the pop-up, not from the canvas.
  const char* WatchButton;
};

void PrintTo(const NoRewardCase& c, std::ostream* os) { *os << c.Name; }

class GameScreenVideoWithoutReward : public testing::TestWithParam<NoRewardCase> {};

// The video must leave no trace: same coins, same hints, no level completed, and the pop-up still
// there to try again.
TEST_P(GameScreenVideoWithoutReward, LeavesTheBalanceAndThePopUpAsTheyWere) {
  const NoRewardCase& c = GetParam();
  GameScreenOptions options;
  options.Policy = c.Policy;
  options.Coins = c.Balance;
  GameScreenGame game(options);
  game.PlayLevel();
  c.Open(game);
  game.Settle();
  // Read after the pop-up has opened, not taken from the table. In the tips panel case the opening
  // press has already paid 30 of the 100 coins and given a hint, so the values to keep are 70 and
  // 1.
  const std::int32_t balance = game.Coins();
  const std::int32_t hint = game.Screen->CurrentLevelInfo()->Hint;
  const Engine::SceneNode* popUp = game.LastPopUp(c.PopUp);
  game.Click(c.WatchButton, popUp);
  game.Settle();

  EXPECT_EQ(game.Coins(), balance);
  EXPECT_EQ(game.Screen->CurrentLevelInfo()->Hint, hint);
  EXPECT_EQ(Saves::LevelComplete().Value(), 0);
  // The size is asserted first because taking the last element of an empty list is undefined.
  // Comparing the nodes then shows that the same pop-up stayed open, not that it closed and a new
  // one took its place.
  ASSERT_EQ(game.PopUps(c.PopUp).size(), 1u);
  EXPECT_EQ(game.PopUps(c.PopUp).back(), popUp);
}

const auto OpenNeedMoreCoins = [](GameScreenGame& g) { g.Click("Canvas/GameScreen/Coins"); };
// Despite the name, this press buys a tip when the balance covers it; the table uses it for both
// outcomes.
const auto OpenFreeTip = [](GameScreenGame& g) { g.Click("Canvas/GameScreen/Buttons/TipButton"); };
const auto OpenFreeSkip = [](GameScreenGame& g) { g.Click(SkipButtonPath); };

INSTANTIATE_TEST_SUITE_P(
    Cases, GameScreenVideoWithoutReward,
    testing::Values(NoRewardCase{"NeedMoreCoinsClosedEarly", Engine::AdPolicy::NoReward, PanelId::NeedMoreCoins, 5,
                                 OpenNeedMoreCoins, "Frame/WatchButton"},
                    NoRewardCase{"NeedMoreCoinsUnavailable", Engine::AdPolicy::Unavailable, PanelId::NeedMoreCoins, 5,
                                 OpenNeedMoreCoins, "Frame/WatchButton"},
                    NoRewardCase{"FreeTipClosedEarly", Engine::AdPolicy::NoReward, PanelId::OutOfCoins, 5, OpenFreeTip,
                                 "Frame/WatchButton"},
                    NoRewardCase{"FreeSkipFailedToShow", Engine::AdPolicy::Fail, PanelId::OutOfCoins, 5, OpenFreeSkip,
                                 "Frame/WatchButton"},
                    NoRewardCase{"TipsPanelClosedEarly", Engine::AdPolicy::NoReward, PanelId::Tips, 100, OpenFreeTip,
                                 "Frame/WatchButton"}),
    [](const testing::TestParamInfo<NoRewardCase>& param) { return std::string(param.param.Name); });

// ---- Need more coins --------------------------------------------------------------------------------------

TEST(GameScreenCoins, NeedMoreCoinsVideoGrantsTheBaseAmountOnce) {
  GameScreenOptions options;
  options.Coins = 5;
  GameScreenGame game(options);  // BaseRewardedAmount 50
  game.PlayLevel();
  game.Click("Canvas/GameScreen/Coins");
  const Engine::SceneNode* offer = game.LastPopUp(PanelId::NeedMoreCoins);
  // The amount promised on the pop-up is the one paid out below: 5 and 50 make 55.
  EXPECT_EQ(game.Text("Frame/Reward/Amount", offer), "50");
  game.Click("Frame/WatchButton", offer);
  game.Settle();

  EXPECT_EQ(game.Coins(), 55);
  EXPECT_TRUE(game.PopUps(PanelId::NeedMoreCoins).empty());
  bool placed = false;
  // The place is looked up only when the name matches, since reading a key that a constant JSON
  // object lacks is undefined.
  for (const auto& line : game.NamedEvents())
    placed |= line["name"] == "Complete Show Ads" && line["parameters"]["place"] == "NeedMoreCoins";
  EXPECT_TRUE(placed);
}

// Both presses come before the game settles, so the pop-up is told to close while the video is
// still running. The reward of 50 must arrive all the same.
TEST(GameScreenCoins, AVideoWatchedToTheEndPaysEvenIfItsPopUpClosedMeanwhile) {
  GameScreenOptions options;
  options.Coins = 5;
  GameScreenGame game(options);
  game.PlayLevel();
  game.Click("Canvas/GameScreen/Coins");
  const Engine::SceneNode* offer = game.LastPopUp(PanelId::NeedMoreCoins);
  game.Click("Frame/WatchButton", offer);
  game.Click("Frame/CloseButton", offer);
  game.Settle();
  EXPECT_EQ(game.Coins(), 55);
}

// Starting 10 below the largest 32-bit value, a reward of 50 would pass it by 40. The balance must
// stop at 2147483647 and not wrap to a negative number.
TEST(GameScreenCoins, RewardsStopAtTheLargestBalanceInsteadOfWrapping) {
  GameScreenOptions options;
  options.Coins = std::numeric_limits<std::int32_t>::max() - 10;
  GameScreenGame game(options);
  game.PlayLevel();
  game.Click("Canvas/GameScreen/Coins");
  game.Click("Frame/WatchButton", game.LastPopUp(PanelId::NeedMoreCoins));
  game.Settle();
  EXPECT_EQ(game.Coins(), std::numeric_limits<std::int32_t>::max());
}

// ---- Price labels -------------------------------------------------------------------------------------------

struct PriceCase {
  const char* Name;
  std::int32_t Cost;
  // Compared only when the cost is above 0; the other rows leave it blank because the expected
  // text then depends on the button.
  const char* Text;
  bool CoinShown;
};

void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.Name; }

class GameScreenPrices : public testing::TestWithParam<PriceCase> {};

// All three prices are set to the same cost, and each button is looked at in a game of its own.
TEST_P(GameScreenPrices, ButtonsShowTheCostOrTheirFreeText) {
  const PriceCase& c = GetParam();
  for (const char* button : {"TipButton", "SkipLevelButton", "RestartLevelButton"}) {
    SCOPED_TRACE(button);
    GameScreenOptions options;
    options.TipCost = options.SkipLevelCost = options.RestartCost = c.Cost;
    GameScreenGame game(options);
    game.PlayLevel();
    const std::string path = std::string("Canvas/GameScreen/Buttons/") + button;
    // The comparison is exact, down to the last character: the restart label ends in a no-break
    // space, the other two in an ordinary one.
    const std::string expected = c.Cost > 0                                    ? c.Text
                                 : std::string(button) == "RestartLevelButton" ? "Free\u00A0"
                                                                               : "Free ";
    EXPECT_EQ(game.Text(path + "/Price"), expected);
    // Reads the coin node's own switch, so the result does not depend on whether its parents are
    // shown.
    EXPECT_EQ(game.Node(path + "/Coin").ActiveSelf(), c.CoinShown);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameScreenPrices,
                         testing::Values(PriceCase{"Priced", 25, "25", true}, PriceCase{"Zero", 0, "", false},
                                         PriceCase{"Negative", -5, "", false}),
                         [](const testing::TestParamInfo<PriceCase>& param) { return std::string(param.param.Name); });

// A price the balance does not cover dims its button, following the balance both ways; the dimmed
// button still answers, with the pop-up that says what is missing.
TEST(GameScreenPrices, ButtonsLookDisabledWhileTheBalanceIsShortAndStillAnswer) {
  GameScreenGame game;  // tip 30, skip 60, restart 10
  game.PlayLevel();
  // Checks both the state and the colour really applied, so a button that is marked but not
  // redrawn fails. A missing button counts as not dimmed and is caught by the rows that expect
  // true.
  const auto dimmed = [&](const char* button) {
    const auto* b = game.Node(std::string("Canvas/GameScreen/Buttons/") + button).GetComponent<Engine::Button>();
    return b != nullptr && b->Dimmed() && b->TransitionTint() == b->DisabledColor();
  };
  struct Row {
    std::int32_t Balance;
    bool Tip, Skip, Restart;
  };
  // The balance walks across each price. At 60 the skip is just affordable and nothing is dimmed,
  // and at 59 only the skip is. At 29 the tip joins it, 10 still covers the restart, and 9 dims
  // all three. The last row goes back to 100 to show that the dimming is lifted again. No frame
  // runs between a change and its checks, so the buttons must follow at once.
  for (const Row& row : {Row{100, false, false, false}, Row{60, false, false, false}, Row{59, false, true, false},
                         Row{29, true, true, false}, Row{10, true, true, false}, Row{9, true, true, true},
                         Row{100, false, false, false}}) {
    SCOPED_TRACE("balance " + std::to_string(row.Balance));
    Saves::SoftCurrency().SetValue(row.Balance);
    EXPECT_EQ(dimmed("TipButton"), row.Tip);
    EXPECT_EQ(dimmed("SkipLevelButton"), row.Skip);
    EXPECT_EQ(dimmed("RestartLevelButton"), row.Restart);
  }
  Saves::SoftCurrency().SetValue(20);
  game.Click("Canvas/GameScreen/Buttons/TipButton");
  EXPECT_EQ(game.PopUps(PanelId::OutOfCoins).size(), 1u) << "a dimmed button still takes the press";
}

// The pop-ups say why they appear: the price the balance fell short of, and the balance.
TEST(GameScreenCoins, PopUpsSayWhatThePlayerIsShortOf) {
  GameScreenOptions options;
  options.Coins = 20;
  GameScreenGame game(options);  // tip 30, skip 60
  game.PlayLevel();
  game.Click("Canvas/GameScreen/Buttons/TipButton");
  EXPECT_EQ(game.Text("Frame/Reason", game.LastPopUp(PanelId::OutOfCoins)), "costs 30, have 20");
  game.Click(SkipButtonPath);
  EXPECT_EQ(game.Text("Frame/Reason", game.LastPopUp(PanelId::OutOfCoins)), "costs 60, have 20");
  // The 20 coins would have paid for the restart at 10, so the balance is lowered first to make
  // the press fall short.
  Saves::SoftCurrency().SetValue(5);
  game.Click(RestartButtonPath);  // restart 10: the coins offer, with the balance
  EXPECT_EQ(game.Text("Frame/Balance", game.LastPopUp(PanelId::NeedMoreCoins)), "have 5");
}

// A negative cost must act as free: subtracting it would add 5 coins for each tip. Starting from 0
// makes any charge or credit visible, and the hint count of 2 shows that both presses really gave
// a tip.
TEST(GameScreenCoins, FreeTipsAndNegativeCostsNeverChangeTheBalance) {
  for (std::int32_t cost : {0, -5}) {
    SCOPED_TRACE("tip cost " + std::to_string(cost));
    GameScreenOptions options;
    options.TipCost = cost;
    options.Coins = 0;
    GameScreenGame game(options);
    game.PlayLevel();
    game.Click("Canvas/GameScreen/Buttons/TipButton");
    game.Click("Canvas/GameScreen/Buttons/TipButton");
    game.Settle();
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_EQ(game.Screen->CurrentLevelInfo()->Hint, 2);
  }
}

// ---- The counter and the way back ---------------------------------------------------------------------------

TEST(GameScreenCoins, TheCounterFollowsEveryChangeWhileShown) {
  GameScreenGame game;
  game.PlayLevel();
  // The counter counts to each new balance over a short while; read it once it has settled.
  const auto counted = [&] {
    game.World.RunFor(1.0);
    return game.Text(CounterPath);
  };
  // Read without waiting, because a counter that has just been shown starts at the balance and
  // does not count up to it. The readings below follow the spending: 100 less 30 is 70, less 10 is
  // 60, plus the video's 50 is 110.
  EXPECT_EQ(game.Text(CounterPath), "100");
  game.Click("Canvas/GameScreen/Buttons/TipButton");
  EXPECT_EQ(counted(), "70");
  game.Click(RestartButtonPath);
  game.Settle();
  EXPECT_EQ(counted(), "60");
  game.Click("Canvas/GameScreen/Coins");
  game.Click("Frame/WatchButton", game.LastPopUp(PanelId::NeedMoreCoins));
  game.Settle();
  EXPECT_EQ(counted(), "110");

  game.Click("Canvas/GameScreen/BackButton");  // to the main menu: the counter is hidden
  game.Settle();
  EXPECT_EQ(game.Stack->CurrentPanelId(), PanelId::MainMenu);
  EXPECT_EQ(game.Manager->CurrentLevel(), nullptr);
  // Changed while the counter is hidden, so the label must keep its 110 even after a second, and
  // then show 7 as soon as the level is played again, with no counting.
  Saves::SoftCurrency().SetValue(7);
  EXPECT_EQ(counted(), "110") << "a hidden counter does not follow";
  game.PlayLevel();
  EXPECT_EQ(game.Text(CounterPath), "7") << "shown again, it reads the balance at once";
}

// The counter runs on unscaled time: it counts through the values between while an advert holds
// the time scale at 0, never past the balance, and ends on it exactly, up and down alike.
TEST(GameScreenCoins, TheCounterCountsToTheExactBalanceWhileTimeStandsStill) {
  GameScreenGame game;
  game.PlayLevel();
  auto* counter = game.Node(CounterPath).GetComponent<CoinsCounter>();
  ASSERT_NE(counter, nullptr);
  game.World.GetTime().SetTimeScale(0.0f);
  // Each value starts where the last one ended, so the steps go up, down, far up and far down. Two
  // billion still fits a 32-bit balance but makes the distance large enough to show up arithmetic
  // that overflows or loses precision.
  for (const std::int32_t balance : {157, 3, 2'000'000'000, 0}) {
    SCOPED_TRACE(balance);
    const std::int32_t from = counter->Shown();
    Saves::SoftCurrency().SetValue(balance);
    std::set<std::int32_t> seen;
    // The frame limit ends the loop if the counter never arrives; the check after it then reports
    // that, where an open loop would hang.
    for (int frame = 0; frame < 120 && counter->Counting(); ++frame) {
      game.World.Frames(1);
      seen.insert(counter->Shown());
      // The smaller and larger of the two ends are the limits in either direction, so an overshoot
      // fails on the frame where it happens.
      EXPECT_GE(counter->Shown(), std::min(from, balance));
      EXPECT_LE(counter->Shown(), std::max(from, balance));
    }
    EXPECT_FALSE(counter->Counting()) << "still counting after two seconds";
    EXPECT_EQ(game.Text(CounterPath), std::to_string(balance));
    // More than two different values means that at least one lay strictly between the start and
    // the balance.
    EXPECT_GT(seen.size(), 2u) << "it counted rather than jumped";
  }
}

// Taps go through the input system to whatever lies on top at that point, unlike the helper's
// Click used in the other tests. That is what lets this one show that a pop-up blocks the buttons
// under it.
TEST(GameScreenCoins, TapsReachTheButtonsAndAPopUpCoversTheScreenBelow) {
  GameScreenGame game;
  Engine::Testing::InputDriver input(game.World);
  game.PlayLevel();
  input.TapNode(game.Node("Canvas/GameScreen/Buttons/TipButton"));
  game.Settle();
  ASSERT_EQ(game.PopUps(PanelId::Tips).size(), 1u);
  EXPECT_EQ(game.Coins(), 70);

  input.TapNode(game.Node(RestartButtonPath));  // under the tips pop-up: not reached
  game.Settle();
  EXPECT_EQ(game.Coins(), 70);

  input.TapNode(game.Node("Frame/OkButton", game.LastPopUp(PanelId::Tips)));
  game.Settle();
  EXPECT_TRUE(game.PopUps(PanelId::Tips).empty());
  // The same tap as the one that was blocked, now with the pop-up closed. It charges 10 and leaves
  // 60, which shows that the pop-up stopped the earlier tap and not a button that ignores taps.
  input.TapNode(game.Node(RestartButtonPath));
  game.Settle();
  EXPECT_EQ(game.Coins(), 60);
}
