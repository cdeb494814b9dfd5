// The analytics stand-ins: the JSON Lines journal and the remote configuration file.
#include "platform/scene/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/OutsideServices.h"
#include "tests/services/AdTestGame.h"
#include "tests/support/FileSizeLimit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vexalo::Testing::ReadAnalytics;
using Vexalo::Testing::TempFolder;
using json = nlohmann::ordered_json;

namespace {

// The clock lambda returns one fixed instant for every line, so a test can compare the "time" text
// exactly. The last three digits of the millisecond count, 250, are what appears as ".250Z".
std::shared_ptr<AnalyticsJournal> FixedTimeJournal(const std::filesystem::path& folder) {
  // 2026-12-23T10:01:33.250Z
  return std::make_shared<AnalyticsJournal>(
      folder, [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1798020093250LL)); });
}

// Opening the stream truncates the file, so the text replaces whatever was there. The stream
// closes on return, which flushes the bytes before the caller opens the file again. Binary mode
// keeps line ends as given.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Returns the exact bytes, including an unfinished last line, which a line-by-line parser could
// not show faithfully. A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Two services write to one journal through a shared pointer. The first line is checked as raw
// text, including its time. The later ones go through ReadAnalytics, whose objects are expected
// without a "time" member, so their dumps end at the parameters.
TEST(Analytics, EachEventIsOneLineWrittenAtOnceWithServiceKindNameParametersAndTime) {
  TempFolder folder;
  auto journal = FixedTimeJournal(folder.Path());
  GameAnalyticsService gameAnalytics(journal, std::nullopt);
  EventAnalyticsService events(journal);
  // Must come before the first game analytics event, because that service drops what it is sent
  // earlier. The event service has no such step here.
  gameAnalytics.Initialize();

  gameAnalytics.AddProgressionEvent(GameAnalyticsService::ProgressionStatus::Start, "3");
  // Read while the services are still open: every line is already in the file.
  std::ifstream first(folder.Path() / "analytics.jsonl");
  std::string text;
  // getline takes the newline off, so the expected text has none. The assertion stops the test
  // here if nothing has reached the file yet.
  ASSERT_TRUE(std::getline(first, text));
  EXPECT_EQ(text, R"({"service":"GameAnalytics","kind":"progression","name":"3","parameters":{"status":"Start"},)"
                  R"("time":"2026-12-23T10:01:33.250Z"})");

  // The value types are spelled out because each must keep its kind in the JSON: the integer 3
  // comes out as a bare 3, the string "cups" in quotes.
  events.LogEvent("Level Complete", {{"level number", std::int64_t{3}},
                                     {"level name", std::string("cups")},
                                     {"time", std::int64_t{59}},
                                     {"hints", std::int64_t{1}}});
  gameAnalytics.AddDesignEvent("Referrer:GameScreen:MainMenu");
  gameAnalytics.AddAdEvent(GameAnalyticsService::AdAction::RewardReceived, GameAnalyticsService::AdType::RewardedVideo,
                           "DefaultRewardedVideo", "Tips");
  const auto lines = ReadAnalytics(folder.Path());
  // One line for each of the four calls, in call order although they come from two services:
  // progression, event, design, ad. The indexes below rely on that order.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].dump(), R"({"service":"EventAnalytics","kind":"event","name":"Level Complete",)"
                             R"("parameters":{"level number":3,"level name":"cups","time":59,"hints":1}})")
      << "parameters keep their order and their kinds";
  EXPECT_EQ(lines[2].dump(), R"({"service":"GameAnalytics","kind":"design","id":"Referrer:GameScreen:MainMenu",)"
                             R"("parameters":{}})");
  EXPECT_EQ(lines[3].dump(), R"({"service":"GameAnalytics","kind":"ad","parameters":{"action":"RewardReceived",)"
                             R"("adType":"RewardedVideo","network":"DefaultRewardedVideo","placement":"Tips"}})");
}

TEST(Analytics, TextsThatAreNotUtf8AreWrittenReplacedNotThrown) {
  TempFolder folder;
  EventAnalyticsService events(FixedTimeJournal(folder.Path()));
  // The bytes FF and FE occur nowhere in valid UTF-8. The second hex escape ends at the M of
  // "Menu" only because M is not a hex digit; a word starting with a letter from a to f would be
  // swallowed by the escape.
  events.LogEvent("Referrer", {{"current panel", std::string("Main\xff\xfeMenu")}});
  const auto lines = ReadAnalytics(folder.Path());
  ASSERT_EQ(lines.size(), 1u);
  // Each bad byte becomes its own U+FFFD, which is EF BF BD in UTF-8, so two bad bytes give two
  // replacement characters. The text around them is kept.
  EXPECT_EQ(lines[0]["parameters"]["current panel"], "Main\xEF\xBF\xBD\xEF\xBF\xBDMenu");
}

TEST(Analytics, GameAnalyticsDropsEventsSentBeforeItIsInitialised) {
  TempFolder folder;
  GameAnalyticsService gameAnalytics(FixedTimeJournal(folder.Path()), std::nullopt);
  LogCapture log;
  gameAnalytics.AddDesignEvent("Early:1");
  // Checked before Initialize is called, so the message can only come from the early event.
  // ElementsAre also fails if a second error was logged.
  EXPECT_THAT(log.Errors(),
              ElementsAre("GameAnalytics: design event sent before the service was initialised; dropped"));
  gameAnalytics.Initialize();
  gameAnalytics.AddDesignEvent("Late:1");
  const auto lines = ReadAnalytics(folder.Path());
  // One line, not two: the early event is not held back and sent once the service is initialised.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["id"], "Late:1");
}

TEST(Analytics, AFolderThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
  TempFolder folder;
  // Neither folder exists, and the journal is expected not to create them, so opening its file
  // fails.
  EventAnalyticsService events(FixedTimeJournal(folder.Path() / "missing" / "deeper"));
  LogCapture log;
  events.LogEvent("A", {});
  events.LogEvent("B", {});
  // Both events meet the same failure, but only the first reports it; otherwise a game with a bad
  // folder would log an error for each event.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_THAT(log.Errors()[0], ::testing::StartsWith("Analytics: cannot open "));
}

// Only whole lines, whatever stopped a write: a disk that fills up part way through a line, or a
// file left ending in a partial line by a crash. The next line is never glued onto a torn one.
TEST(Analytics, TheFileHoldsOnlyWholeLinesAfterAFullDiskOrACrashMidLine) {
  TempFolder folder;
  const auto file = folder.Path() / AnalyticsJournal::FileName;
  {
    EventAnalyticsService events(FixedTimeJournal(folder.Path()));
    // Creates the file, which file_size below needs: it throws for a path that does not exist.
    events.LogEvent("Before", {});
    LogCapture log;
    {
      // Leaves room for 10 more bytes, far fewer than the next line needs, so that write can stop
      // inside the line instead of failing cleanly at its start. The inner scope lifts the limit
      // before the last event.
      const Engine::Testing::FileSizeLimit full(std::filesystem::file_size(file) + 10);
      events.LogEvent("Lost to the full disk", {{"level number", std::int64_t{4}}});
      events.LogEvent("Lost as well", {});
    }
    EXPECT_EQ(log.Errors().size(), 1u) << "a full disk is told once";
    // Sent through the same service and journal that just failed, so a failed write must not
    // switch the journal off for good. Whatever part of the lost line reached the file has to be
    // gone before this line is added.
    events.LogEvent("After the disk has room", {});
  }
  auto lines = ReadAnalytics(folder.Path());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "Before");
  EXPECT_EQ(lines[1]["name"], "After the disk has room");

  // A crash in the middle of a line: the next run cuts the partial line off before it appends.
  const std::string whole = ReadBytes(file);
  // Two lengths of torn tail: one that breaks off inside a JSON string, and a single byte, the
  // shortest there can be. Neither ends in a newline, which is what marks the line as partial.
  for (const std::string& torn : {std::string(R"({"service":"EventAnalytics","kind":"ev)"), std::string("x")}) {
    SCOPED_TRACE(torn);
    WriteFile(file, whole + torn);
    LogCapture log;
    // A new service with a new journal on the same folder stands for the next run. The one from
    // the earlier block is already destroyed, so nothing else has the file open while it is
    // rewritten above.
    EventAnalyticsService events(FixedTimeJournal(folder.Path()));
    events.LogEvent("Next run", {});
    // Compares bytes, not parsed lines, so cutting off too much or rewriting an earlier line would
    // show.
    EXPECT_EQ(ReadBytes(file).substr(0, whole.size()), whole);
    lines = ReadAnalytics(folder.Path());
    // The two lines kept in `whole` plus the new one; the torn text counts as none.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["name"], "Next run");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], ::testing::HasSubstr("partial line"));
    WriteFile(file, whole);
  }

  // A file of one partial line and nothing else is emptied before the first line.
  WriteFile(file, "{\"service\"");
  {
    // There is no earlier newline to cut back to here, so the cut has to reach the start of the
    // file.
    EventAnalyticsService events(FixedTimeJournal(folder.Path()));
    events.LogEvent("Only", {});
  }
  lines = ReadAnalytics(folder.Path());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "Only");
}

TEST(Analytics, RemoteConfigurationIsReadAtInitialisationAndAnnouncedOnceReadable) {
  // One remote configuration file and what the service must make of it. The Errors texts carry the
  // word FILE where the real message has the path, since each pass uses a new temporary folder.
  struct Case {
    const char* Name;
    std::optional<std::string> File;  // nothing: no --remote-config
    bool Announced;
    std::string Interstitial;  // the value of "interstitial", default "30"
    std::string LevelAds;      // the value of "level_ads", default "1"
    std::vector<std::string> Errors;
  };
  // Scalars are handed out as text, so 2.5 reads as "2.5" and true as "true". A nested value costs
  // only its own key; a file rejected as a whole leaves every default and is not announced. The
  // oversized case is one byte over 1048576 and must fail on size, not as bad JSON. The deeply
  // nested one has 200000 bytes, under that limit, and must be turned down without exhausting the
  // stack.
  const std::vector<Case> cases = {
      {"texts and numbers", R"({"interstitial": "45", "level_ads": 3})", true, "45", "3", {}},
      {"booleans and fractions", R"({"interstitial": 2.5, "level_ads": true})", true, "2.5", "true", {}},
      {"a nested value is skipped, the rest kept",
       R"({"interstitial": {"a": 1}, "level_ads": "x"})",
       true,
       "30",
       "x",
       {"Remote configuration FILE: /interstitial: expected a text, number or boolean; ignored"}},
      {"not JSON", R"({"interstitial": )", false, "30", "1", {"Remote configuration FILE: not valid JSON"}},
      {"not an object",
       R"(["interstitial", 45])",
       false,
       "30",
       "1",
       {"Remote configuration FILE: expected an object of key to value"}},
      {"oversized",
       std::string(GameAnalyticsService::MaxRemoteConfigBytes + 1, ' '),
       false,
       "30",
       "1",
       {"Remote configuration FILE: the file is larger than 1048576 bytes"}},
      {"deeply nested",
       std::string(100000, '[') + std::string(100000, ']'),
       false,
       "30",
       "1",
       {"Remote configuration FILE: expected an object of key to value"}},
      {"no file given", std::nullopt, false, "30", "1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TempFolder folder;
    const auto file = folder.Path() / "remote.json";
    if (c.File) WriteFile(file, *c.File);
    GameAnalyticsService gameAnalytics(FixedTimeJournal(folder.Path()),
                                       c.File ? std::optional<std::filesystem::path>(file) : std::nullopt);
    int announced = 0;
    Engine::Connections kept;
    // `kept` holds the connection for the whole pass. It is declared after the counter its handler
    // captures by reference, so it is destroyed before that counter.
    kept.push_back(gameAnalytics.OnRemoteConfigsUpdated.Add([&] { ++announced; }));
    LogCapture log;
    gameAnalytics.Initialize();
    // A repeated call must neither announce nor log again; the exact count and the exact error
    // list below would both show it.
    gameAnalytics.Initialize();
    EXPECT_EQ(announced, c.Announced ? 1 : 0);
    EXPECT_EQ(gameAnalytics.IsRemoteConfigsReady(), c.Announced);
    // The second argument is what comes back when the key is absent, was skipped, or the file was
    // rejected, which is why those cases expect "30" and "1".
    EXPECT_EQ(gameAnalytics.GetRemoteConfigsValueAsString("interstitial", "30"), c.Interstitial);
    EXPECT_EQ(gameAnalytics.GetRemoteConfigsValueAsString("level_ads", "1"), c.LevelAds);
    std::vector<std::string> expected;
    // The loop takes each text by value, so the shared table stays unchanged. Each error in the
    // table must contain FILE: without it find returns npos and replace throws.
    for (std::string error : c.Errors) expected.push_back(error.replace(error.find("FILE"), 4, file.string()));
    EXPECT_EQ(log.Errors(), expected);
  }
}

TEST(Analytics, AMissingRemoteConfigurationFileIsReportedWithItsName) {
  TempFolder folder;
  // A path is given but nothing is there, unlike the "no file given" case above, which passes no
  // path and expects no error.
  GameAnalyticsService gameAnalytics(FixedTimeJournal(folder.Path()), folder.Path() / "absent.json");
  int announced = 0;
  Engine::Connections kept;
  kept.push_back(gameAnalytics.OnRemoteConfigsUpdated.Add([&] { ++announced; }));
  LogCapture log;
  gameAnalytics.Initialize();
  ASSERT_EQ(log.Errors().size(), 1u);
  // Only the start is compared, which leaves open whatever detail follows the reason.
  EXPECT_THAT(log.Errors()[0],
              ::testing::StartsWith("Remote configuration " + (folder.Path() / "absent.json").string() +
                                    ": cannot read the file"));
  EXPECT_EQ(announced, 0);
}

TEST(Analytics, TheProgramsServicesAreInstalledTogetherAndShareOneJournal) {
  TempFolder folder;
  WriteFile(folder.Path() / "remote.json", R"({"level_ads": "4"})");
  Engine::Testing::TestWorld world;
  InstallOutsideServices(world, {AdPolicy::NoReward, true, folder.Path(), folder.Path() / "remote.json"});
  auto* ads = world.GetSystem<AdMediationService>();
  auto* gameAnalytics = world.GetSystem<GameAnalyticsService>();
  auto* events = world.GetSystem<EventAnalyticsService>();
  ASSERT_TRUE(ads && gameAnalytics && events);
  EXPECT_EQ(ads->Policy(), AdPolicy::NoReward);
  gameAnalytics->Initialize();
  EXPECT_EQ(gameAnalytics->GetRemoteConfigsValueAsString("level_ads", "1"), "4");
  gameAnalytics->AddDesignEvent("A:1");
  events->LogEvent("B", {});
  // The lines follow the game's clock (a run with --now plays at another time), set after the
  // services were installed as the program does.
  auto clock = std::make_unique<ManualClock>();
  // The journal was created during installation, so it must ask the world for the time at each
  // line. Had it kept the clock it was given then, C:1 would not carry this time.
  clock->Set(std::chrono::system_clock::time_point(std::chrono::milliseconds(1798020093250LL)));
  world.SetClock(std::move(clock));
  gameAnalytics->AddDesignEvent("C:1");
  std::ifstream in(folder.Path() / AnalyticsJournal::FileName);
  std::string last;
  // Leaves the last line in `last`. The raw text is read because the time is what is being
  // checked.
  for (std::string text; std::getline(in, text);) last = text;
  EXPECT_THAT(last, ::testing::EndsWith(R"("time":"2026-12-23T10:01:33.250Z"})"));
  const auto lines = ReadAnalytics(folder.Path());
  // A:1 and C:1 from one service with B from the other between them: both append to the same file
  // in call order.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1]["name"], "B");
  EXPECT_EQ(lines[2]["id"], "C:1");
}
