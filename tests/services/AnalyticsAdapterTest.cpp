// The analytics adapter: which events it sends for which happening, with their exact names,
// parameters and design ids, and the advert placement it reports.
#include "services/ReferrerUi.h"
#include "tests/services/AdTestGame.h"
#include "ui/Panel.h"
#include "ui/UI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vexalo;
using namespace Vexalo::Testing;
using Modules::UI::PanelId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using json = nlohmann::ordered_json;

namespace {

// These tests raise game events, call the analytics adapter or inject advert notices, then compare
// the journal lines that result, word for word. Info builds the level data such events carry; its
// start time is arbitrary, since only the distance to the finish time is reported. Advert events
// take their placement from the adapter, which must be set before the notice is handled and falls
// back to Unknown once an advert event has been sent. Because notices are queued, a test has to
// settle the game before it reads the lines.
LevelInfoPtr Info(std::int32_t number, std::chrono::milliseconds took, std::int32_t hint) {
  auto info = std::make_shared<LevelInfo>();
  info->Level = std::make_shared<Level>("cups_0" + std::to_string(number), nullptr, Engine::LocalizedText{"q"});
  info->LevelNumber = number;
  info->StartTime = Engine::LocalClock::TimePoint(std::chrono::hours(1000));
  info->FinishTime = info->StartTime + took;
  info->Hint = hint;
  return info;
}

// The ordered JSON type keeps keys as they were written, so comparing the dumped text checks the
// order of the parameters as well as their values.
std::vector<std::string> Dumped(const std::vector<json>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(line.dump());
  return out;
}

Engine::AdNotice Notice(Engine::AdNotice::Kind kind) {
  Engine::AdNotice notice;
  notice.What = kind;
  return notice;
}

}  // namespace

TEST(AnalyticsAdapter, SendsEachHappeningWithItsExactNameParametersAndIds) {
  using namespace std::chrono_literals;
  // Happen receives the game as an argument because each case runs in a game of its own, created
  // in the loop below.
  struct Case {
    const char* Name;
    std::function<void(AdTestGame&)> Happen;
    std::vector<std::string> Lines;
  };
  // Durations are cut to whole seconds, not rounded: 59900 ms is sent as 59. The count's key also
  // differs by event, "hints" on completion but "hint" for Show Hints and Skip Level, and the
  // exact text guards that difference.
  const std::vector<Case> cases = {
      {"level start",
       [](AdTestGame& g) { g.Hub->OnLevelStart.Raise(Info(3, 0ms, 0)); },
       {R"({"service":"GameAnalytics","kind":"progression","name":"3","parameters":{"status":"Start"}})"}},
      {"level complete after 59.9 s",
       [](AdTestGame& g) { g.Hub->OnLevelComplete.Raise(Info(3, 59900ms, 2)); },
       {R"({"service":"EventAnalytics","kind":"event","name":"Level Complete","parameters":{"level number":3,)"
        R"("level name":"cups_03","time":59,"hints":2}})",
        R"({"service":"GameAnalytics","kind":"progression","name":"3","parameters":{"status":"Complete"}})"}},
      {"hints",
       [](AdTestGame& g) { g.Hub->OnShowHints.Raise(Info(12, 0ms, 1)); },
       {R"({"service":"EventAnalytics","kind":"event","name":"Show Hints","parameters":{"level number":12,)"
        R"("level name":"cups_012","hint":1}})"}},
      {"skip",
       [](AdTestGame& g) { g.Hub->OnSkipLevel.Raise(Info(7, 0ms, 3)); },
       {R"({"service":"EventAnalytics","kind":"event","name":"Skip Level","parameters":{"level number":7,)"
        R"("level name":"cups_07","hint":3}})"}},
      {"premium building",
       [](AdTestGame& g) {
         // The flag turns into the word "premium", and the design id joins the same values with
         // colons in parameter order: 3, castle, premium, 12.
         g.Analytics().LogBuildLocation({3, "castle", true, 12});
       },
       {R"({"service":"EventAnalytics","kind":"event","name":"Building Complete","parameters":{"building number":3,)"
        R"("building name":"castle","building type":"premium","current level":12}})",
        R"({"service":"GameAnalytics","kind":"design","id":"Building Complete:3:castle:premium:12","parameters":{}})"}},
      {"free building",
       [](AdTestGame& g) {
         // With the flag false the type reads "free". The space in "house 2" has to survive
         // unchanged in both the parameter and the design id.
         g.Analytics().LogBuildLocation({10, "house 2", false, 105});
       },
       {R"({"service":"EventAnalytics","kind":"event","name":"Building Complete","parameters":{"building number":10,)"
        R"("building name":"house 2","building type":"free","current level":105}})",
        R"({"service":"GameAnalytics","kind":"design","id":"Building Complete:10:house 2:free:105","parameters":{}})"}},
      {"referrer",
       [](AdTestGame& g) { g.Analytics().LogReferrerUi("GameScreen", "MainMenu"); },
       {R"({"service":"EventAnalytics","kind":"event","name":"Referrer","parameters":{"current panel":"GameScreen",)"
        R"("referrer panel":"MainMenu"}})",
        R"({"service":"GameAnalytics","kind":"design","id":"Referrer:GameScreen:MainMenu","parameters":{}})"}},
      {"rewarded video completed",
       [](AdTestGame& g) {
         // Set before the notice is injected, because the adapter reads the placement when the
         // reward is handled, not when a video is requested.
         g.Analytics().SetPlacement(AdPlacement::Tips);
         g.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedRewarded));
         g.Settle();
       },
       {R"({"service":"EventAnalytics","kind":"event","name":"Complete Show Ads","parameters":{"type":"Rewarded",)"
        R"("place":"Tips"}})",
        R"({"service":"GameAnalytics","kind":"ad","parameters":{"action":"RewardReceived","adType":"RewardedVideo",)"
        R"("network":"DefaultRewardedVideo","placement":"Tips"}})"}},
      {"interstitial completed",
       [](AdTestGame& g) {
         g.Analytics().SetPlacement(AdPlacement::PlayLevel);
         // For an interstitial the close is what counts as completed, and it is sent with the
         // action "Show".
         g.Service->InjectNotice(Notice(Engine::AdNotice::Kind::InterstitialClosed));
         g.Settle();
       },
       {R"({"service":"EventAnalytics","kind":"event","name":"Complete Show Ads","parameters":{"type":"Interstitial",)"
        R"("place":"PlayLevel"}})",
        R"({"service":"GameAnalytics","kind":"ad","parameters":{"action":"Show","adType":"Interstitial",)"
        R"("network":"DefaultInterstitialVideo","placement":"PlayLevel"}})"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new game for each case keeps a placement or journal line of one case from showing up in
    // the next.
    AdTestGame game;
    c.Happen(game);
    // Compares the whole list, so an extra or repeated line fails just as a missing one does.
    EXPECT_EQ(Dumped(game.AnalyticsLines()), c.Lines);
  }
}

TEST(AnalyticsAdapter, ThePlacementGoesBackToUnknownAfterEachAdvertEventAndOnlyThen) {
  AdTestGame game;
  game.Analytics().SetPlacement(AdPlacement::LevelWin);
  // A video closed without reward sends nothing and leaves the placement set.
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedClosed));
  game.Settle();
  EXPECT_THAT(game.AnalyticsLines(), IsEmpty());
  EXPECT_EQ(game.Analytics().Placement(), AdPlacement::LevelWin);

  // Both notices are queued before a frame runs. The reward is handled first, uses LevelWin and
  // resets it, so the interstitial behind it finds Unknown.
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::RewardedRewarded));
  game.Service->InjectNotice(Notice(Engine::AdNotice::Kind::InterstitialClosed));
  game.Settle();
  std::vector<std::string> places;
  // The advert line for GameAnalytics has no "name" key, so value() with a default is needed to
  // pass over it.
  for (const auto& line : game.AnalyticsLines())
    if (line.value("name", "") == "Complete Show Ads") places.push_back(line["parameters"]["place"]);
  EXPECT_THAT(places, ElementsAre("LevelWin", "Unknown"));
  EXPECT_EQ(game.Analytics().Placement(), AdPlacement::Unknown);
}

TEST(AnalyticsAdapter, PlacementNamesAreTheEnumeratorNames) {
  const std::vector<std::pair<AdPlacement, std::string_view>> names = {
      {AdPlacement::PlayLevel, "PlayLevel"},         {AdPlacement::NeedMoreCoins, "NeedMoreCoins"},
      {AdPlacement::LevelWin, "LevelWin"},           {AdPlacement::Tips, "Tips"},
      {AdPlacement::BuildLocation, "BuildLocation"}, {AdPlacement::Banner, "Banner"},
      {AdPlacement::DebugPanel, "DebugPanel"},       {AdPlacement::Unknown, "Unknown"}};
  for (auto [placement, name] : names) EXPECT_EQ(AdPlacementName(placement), name);
  // The names alone would not reveal a shifted number, so two of the numeric values are pinned as
  // well.
  EXPECT_EQ(static_cast<int>(AdPlacement::Banner), 20);
  EXPECT_EQ(static_cast<int>(AdPlacement::Unknown), 22);
}

TEST(ReferrerUi, ReportsTheCurrentAndThePreviousPanelWhenItsPanelIsShown) {
  AdTestGame game;
  // The tree is put together and configured while detached and attached last, so the UI enters the
  // world with its panels and starting panel already known.
  auto canvas = game.World.CreateDetached("Canvas");
  canvas->AddComponent<Engine::Canvas>();
  std::vector<Engine::Ref<Engine::SceneNode>> placed;
  for (PanelId id : {PanelId::MainMenu, PanelId::Tips}) {
    Engine::SceneNode& node = canvas->CreateChild(std::string(ReferrerUi::PanelName(id)));
    node.AddComponent<Modules::UI::Panel>().SetId(id);
    // Only the Tips panel carries the reporter, so opening MainMenu must leave no line of its own.
    if (id == PanelId::Tips) node.AddComponent<ReferrerUi>();
    node.SetActive(false);
    placed.emplace_back(&node);
  }
  canvas->AddComponent<Modules::UI::UI>().Configure(PanelId::MainMenu, placed, {});
  game.World.Attach(std::move(canvas));
  // Nothing has opened MainMenu explicitly yet, but it is the configured starting panel and so
  // already counts as the previous one.
  Modules::UI::UI::Instance()->Open(PanelId::Tips);
  Modules::UI::UI::Instance()->Open(PanelId::MainMenu);
  Modules::UI::UI::Instance()->Open(PanelId::Tips);
  std::vector<std::string> ids;
  // Each report also writes an EventAnalytics line of kind "event"; keeping only the design lines
  // gives one id per report.
  for (const auto& line : game.AnalyticsLines())
    if (line["kind"] == "design") ids.push_back(line["id"]);
  // Three opens give two ids, one for each time Tips was shown.
  EXPECT_THAT(ids, ElementsAre("Referrer:Tips:MainMenu", "Referrer:Tips:MainMenu"));
}

TEST(AnalyticsAdapter, AHeadlessRoadOfALevelAndARewardedVideoLeavesTheEventsInOrder) {
  AdTestGame game({.Levels = 2});
  game.Hub->OnPlayLevel.Raise();
  game.World.Frames(1);
  // Gives the level a play time of 12.7 s, which the completion event below reports as 12.
  game.Clock->Advance(std::chrono::milliseconds(12700));
  game.Hub->OnLevelWin.Raise();
  int coins = 0;
  // Goes through the adapter, which records the placement as part of the request; no separate
  // SetPlacement call is needed.
  game.Adapter().ShowRewardedVideo([&] { coins += 50; }, AdPlacement::LevelWin);
  game.Settle();
  EXPECT_EQ(coins, 50);
  // Whatever the advert does to the time scale, the game must be running at normal speed when it
  // is over.
  EXPECT_EQ(game.World.GetTime().TimeScale(), 1.0f);
  // The order is part of the check: start, the two completion lines, then the two advert lines,
  // with EventAnalytics before GameAnalytics in each pair.
  EXPECT_THAT(
      Dumped(game.AnalyticsLines()),
      ElementsAre(
          R"({"service":"GameAnalytics","kind":"progression","name":"1","parameters":{"status":"Start"}})",
          R"({"service":"EventAnalytics","kind":"event","name":"Level Complete","parameters":{"level number":1,)"
          R"("level name":"L1","time":12,"hints":0}})",
          R"({"service":"GameAnalytics","kind":"progression","name":"1","parameters":{"status":"Complete"}})",
          R"({"service":"EventAnalytics","kind":"event","name":"Complete Show Ads","parameters":{"type":"Rewarded",)"
          R"("place":"LevelWin"}})",
          R"({"service":"GameAnalytics","kind":"ad","parameters":{"action":"RewardReceived","adType":"RewardedVideo",)"
          R"("network":"DefaultRewardedVideo","placement":"LevelWin"}})"));
}
