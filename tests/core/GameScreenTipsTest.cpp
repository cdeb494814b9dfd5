// Tips on the game screen: revealed one at a time and charged once each, then shown free; the tips
// pop-up's rows, cover and watch button; free tips after a rewarded video; a restart charging again.
#include "core/TipComponent.h"
#include "platform/scene/Log.h"
#include "platform/ui/UiRect.h"
#include "tests/core/GameScreenGame.h"
#include "ui/DataProvider.h"

#include <gtest/gtest.h>

using namespace Vexalo;
using Modules::UI::PanelId;
using Vexalo::Testing::GameScreenGame;
using Vexalo::Testing::GameScreenOptions;

namespace {

constexpr const char* TipButtonPath = "Canvas/GameScreen/Buttons/TipButton";

// What one row of the tips pop-up shows, copied out of its node so that tests compare plain
// values.
struct Row {
  std::string Number;
  std::string Info;
  bool Covered = false;
  float Y = 0;
};

// Rows come in child order, and children without a TipComponent are passed over. The path starts
// at the given pop-up, because several tips pop-ups can be open at once.
std::vector<Row> Rows(const GameScreenGame& game, const Engine::SceneNode* tips) {
  std::vector<Row> rows;
  for (Engine::SceneNode* node : game.Node("Frame/Container", tips).Children()) {
    auto* tip = node->GetComponent<TipComponent>();
    if (tip == nullptr) continue;
    rows.push_back({tip->TipNumber()->Text(), tip->TipInfo()->Text(), tip->IsHidden(),
                    Engine::UiRect::Of(*node).AnchoredPosition().y});
  }
  return rows;
}

int RevealedRows(const GameScreenGame& game, const Engine::SceneNode* tips) {
  int revealed = 0;
  for (const Row& row : Rows(game, tips)) revealed += row.Covered ? 0 : 1;
  return revealed;
}

}  // namespace

// Three presses pay 30 each: 100 to 70, 40 and 10. The fourth finds all three tips revealed and
// costs nothing. Since 10 coins could not pay for another tip, an attempt to charge would show up
// as an out-of-coins pop-up, which the loop also rules out.
TEST(GameScreenTips, RevealedOneAtATimeAndChargedOnceEachThenShownFree) {
  GameScreenGame game;  // 100 coins, tips cost 30, level 1 has 3 tips
  game.PlayLevel();
  // Held across all presses: the loop reads Hint through this same pointer and expects it to rise.
  const LevelInfoPtr info = game.Screen->CurrentLevelInfo();
  ASSERT_TRUE(info);

  const std::int32_t balances[] = {70, 40, 10, 10};
  for (int press = 0; press < 4; ++press) {
    game.Click(TipButtonPath);
    game.Settle();
    SCOPED_TRACE("press " + std::to_string(press + 1));
    EXPECT_EQ(game.Coins(), balances[press]);
    EXPECT_EQ(info->Hint, std::min(press + 1, 3));
    // Earlier pop-ups stay open beneath the new one, so their number equals the presses. This
    // asserts rather than expects because the next check reads the newest of them.
    ASSERT_EQ(game.PopUps(PanelId::Tips).size(), static_cast<std::size_t>(press + 1))
        << "each press opens a tips pop-up";
    EXPECT_EQ(RevealedRows(game, game.LastPopUp(PanelId::Tips)), std::min(press + 1, 3));
    EXPECT_TRUE(game.PopUps(PanelId::OutOfCoins).empty());
  }

  // Four presses must leave three events, numbered from 1, since only a press that reveals a tip
  // is reported.
  std::vector<int> reported;
  for (const auto& line : game.NamedEvents())
    if (line["name"] == "Show Hints") {
      EXPECT_EQ(line["parameters"]["level number"], 1);
      EXPECT_EQ(line["parameters"]["level name"], "L1");
      reported.push_back(line["parameters"]["hint"].get<int>());
    }
  EXPECT_EQ(reported, (std::vector<int>{1, 2, 3})) << "a tip shown again free is not reported";
}

// Tries the cost of 30 from both sides: 29 is one short and stays untouched, 30 is just enough and
// leaves 0, 31 leaves 1. Each balance gets a new game, so no tip bought earlier can make a press
// free.
TEST(GameScreenTips, BalanceAgainstTipCost) {
  struct Case {
    std::int32_t Balance;
    std::int32_t BalanceAfter;
    bool Revealed;
  };
  for (const Case c : {Case{29, 29, false}, Case{30, 0, true}, Case{31, 1, true}}) {
    SCOPED_TRACE("balance " + std::to_string(c.Balance));
    GameScreenOptions options;
    options.Coins = c.Balance;
    GameScreenGame game(options);
    game.PlayLevel();
    game.Click(TipButtonPath);
    game.Settle();
    EXPECT_EQ(game.Coins(), c.BalanceAfter);
    EXPECT_EQ(game.Screen->CurrentLevelInfo()->Hint, c.Revealed ? 1 : 0);
    EXPECT_EQ(game.PopUps(PanelId::Tips).size(), c.Revealed ? 1u : 0u);
    ASSERT_EQ(game.PopUps(PanelId::OutOfCoins).size(), c.Revealed ? 0u : 1u);
    if (!c.Revealed) {
      EXPECT_EQ(game.Text("Frame/Question", game.LastPopUp(PanelId::OutOfCoins)), "Get free tip?");
    }
  }
}

// One pop-up layout: the tips of the level, how often the tip button is pressed, and whether the
// watch button should still show. It shows as long as Presses is below Tips.
struct LayoutCase {
  const char* Name;
  int Tips;
  int Presses;
  bool WatchVisible;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of raw
// bytes, so it has to stay in the namespace of LayoutCase.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.Name; }

class GameScreenTipsLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(GameScreenTipsLayout, RowsFollowTheStepAndTheWatchButtonShowsWhileATipIsCovered) {
  const LayoutCase& c = GetParam();
  GameScreenOptions options;
  options.Tips = {c.Tips};
  // Far more than the 90 coins that three tips cost, so the balance never limits a case.
  options.Coins = 1000;
  GameScreenGame game(options);
  game.PlayLevel();
  // The presses follow each other without a Settle in between, and only the last pop-up is
  // examined, as it shows every tip bought so far.
  for (int i = 0; i < c.Presses; ++i) game.Click(TipButtonPath);
  game.Settle();

  const Engine::SceneNode* tips = game.LastPopUp(PanelId::Tips);
  const std::vector<Row> rows = Rows(game, tips);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.Tips));
  for (int i = 0; i < c.Tips; ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(rows[i].Number, "Tip #" + std::to_string(i + 1) + ":");
    const bool revealed = i < c.Presses;
    EXPECT_EQ(rows[i].Covered, !revealed);
    EXPECT_EQ(rows[i].Info, revealed ? "Tip " + std::to_string(i + 1) + " of level 1" : "");
    // Measured from the first row, so only the spacing is fixed: the third row must lie 300 below
    // it.
    EXPECT_FLOAT_EQ(rows[i].Y, rows[0].Y - 150.0f * static_cast<float>(i));
  }
  // The frame is authored for one row (440 high) and grows by one step per further row.
  EXPECT_FLOAT_EQ(Engine::UiRect::Of(game.Node("Frame", tips)).SizeDelta().y, 440.0f + 150.0f * (c.Tips - 1));
  EXPECT_EQ(game.Node("Frame/WatchButton", tips).ActiveSelf(), c.WatchVisible);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, GameScreenTipsLayout,
                         testing::Values(LayoutCase{"FirstOfThree", 3, 1, true},
                                         LayoutCase{"SecondOfThree", 3, 2, true}, LayoutCase{"AllThree", 3, 3, false},
                                         LayoutCase{"SingleTip", 1, 1, false}, LayoutCase{"BothOfTwo", 2, 2, false}),
                         [](const testing::TestParamInfo<LayoutCase>& param) { return std::string(param.param.Name); });

TEST(GameScreenTips, OutOfCoinsVideoRevealsExactlyOneTipWithoutCharging) {
  GameScreenOptions options;
  // One coin below the cost, so the press opens the out-of-coins pop-up, whose watch button is
  // used next.
  options.Coins = 29;
  GameScreenGame game(options);
  game.PlayLevel();
  game.Click(TipButtonPath);
  game.Settle();
  game.Click("Frame/WatchButton", game.LastPopUp(PanelId::OutOfCoins));
  game.Settle();

  EXPECT_EQ(game.Coins(), 29);
  EXPECT_EQ(game.Screen->CurrentLevelInfo()->Hint, 1);
  // HintCount runs one behind Hint: it is 0 once the first tip is revealed and -1 while none is.
  EXPECT_EQ(game.Screen->HintCount(), 0);
  ASSERT_EQ(game.PopUps(PanelId::Tips).size(), 1u);
  EXPECT_EQ(RevealedRows(game, game.LastPopUp(PanelId::Tips)), 1);
  EXPECT_TRUE(game.PopUps(PanelId::OutOfCoins).empty()) << "the pop-up closes after the reward";
}

TEST(GameScreenTips, TipsPanelVideoRevealsTheNextTipNotTheOneAfter) {
  GameScreenGame game;
  game.PlayLevel();
  game.Click(TipButtonPath);  // tip 1 of 3, paid
  game.Settle();
  // Starts capturing after the paid tip, so the message looked for below can only come from the
  // video.
  Engine::LogCapture log;
  game.Click("Frame/WatchButton", game.LastPopUp(PanelId::Tips));
  game.Settle();

  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "ShowTipFree"));
  EXPECT_EQ(game.Coins(), 70) << "only the first tip was paid";
  EXPECT_EQ(game.Screen->CurrentLevelInfo()->Hint, 2);
  ASSERT_EQ(game.PopUps(PanelId::Tips).size(), 1u) << "the old pop-up closed, the new one is open";
  const Engine::SceneNode* tips = game.LastPopUp(PanelId::Tips);
  // Two rows, not three: the video adds one tip to the paid one, even though a new pop-up opens as
  // well.
  EXPECT_EQ(RevealedRows(game, tips), 2);
  EXPECT_TRUE(game.Node("Frame/WatchButton", tips).ActiveSelf()) << "tip 3 is still covered";

  bool rewardedForTips = false;
  for (const auto& line : game.NamedEvents())
    rewardedForTips |= line["name"] == "Complete Show Ads" && line["parameters"]["place"] == "Tips";
  EXPECT_TRUE(rewardedForTips);
}

// Two tips take 100 to 40, the restart takes 10 more, and tip 1 bought again takes the remaining
// 30. The balance of 0 thus shows that the restart forgot the earlier purchases.
TEST(GameScreenTips, ARestartChargesAgainForTipsAlreadyBought) {
  GameScreenGame game;  // 100 coins; tips 30, restart 10
  game.PlayLevel();
  game.Click(TipButtonPath);
  game.Click(TipButtonPath);
  game.Settle();
  ASSERT_EQ(game.Coins(), 40);

  game.Click("Canvas/GameScreen/Buttons/RestartLevelButton");
  game.Settle();
  EXPECT_EQ(game.Coins(), 30);
  // Fetched after the restart so that it describes the new run; Hint is read through it again once
  // the next tip is bought.
  const LevelInfoPtr restarted = game.Screen->CurrentLevelInfo();
  EXPECT_EQ(restarted->LevelNumber, 1);
  EXPECT_EQ(game.Screen->HintCount(), -1);

  game.Click(TipButtonPath);
  game.Settle();
  EXPECT_EQ(game.Coins(), 0) << "tip 1 is charged again";
  EXPECT_EQ(restarted->Hint, 1);
  EXPECT_EQ(RevealedRows(game, game.LastPopUp(PanelId::Tips)), 1);
}

TEST(GameScreenTips, ALevelWithoutTipsShowsAnEmptyListFreeOfCharge) {
  GameScreenOptions options;
  options.Tips = {0};
  GameScreenGame game(options);
  game.PlayLevel();
  game.Click(TipButtonPath);
  game.Settle();
  EXPECT_EQ(game.Coins(), 100);
  const Engine::SceneNode* tips = game.LastPopUp(PanelId::Tips);
  EXPECT_TRUE(Rows(game, tips).empty());
  // The row formula of the layout test would give 440 - 150 = 290 for no tips, so the height must
  // stop at that of one row.
  EXPECT_FLOAT_EQ(Engine::UiRect::Of(game.Node("Frame", tips)).SizeDelta().y, 440.0f) << "the frame never shrinks";
  EXPECT_FALSE(game.Node("Frame/WatchButton", tips).ActiveSelf());
}

// The pop-up is opened directly on the stack with a number where it expects its list. It must
// still open, report the error and stay without rows, so LastPopUp finds it.
TEST(GameScreenTips, ATipsPanelWithoutAListLogsAndShowsNothing) {
  GameScreenGame game;
  Engine::LogCapture log;
  const auto data = Modules::UI::DataProvider::Of(std::int32_t{0});
  game.Stack->CreateSinglePanel(PanelId::Tips, &data);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Tips doesn't exist"));
  EXPECT_TRUE(Rows(game, game.LastPopUp(PanelId::Tips)).empty());
}
