// The device services beside audio: the URL opener, local notifications and device info.
#include "platform/scene/Log.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Haptics.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/UrlOpener.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Stands in for starting a program: the closure from Get() copies the argument list into Calls and
// returns true, so an open succeeds without any process. The closure captures `this`, so the
// recorder must stay at its address and outlive the opener that received it.
struct RecordingLauncher {
  std::vector<std::vector<std::string>> Calls;
  UrlOpener::Launcher Get() {
    return [this](const std::vector<std::string>& argv, std::string&) {
      Calls.push_back(argv);
      return true;
    };
  }
};

class TempFolder {
 public:
  TempFolder() {
    // The process id keeps test processes running side by side apart, and the counter keeps
    // folders within one process apart: the first ends in -0, the next in -1.
    static int counter = 0;
    Path = std::filesystem::temp_directory_path() /
           ("vexalo-notify-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(Path);
  }
  ~TempFolder() {
    // With an error_code a failed removal is ignored; the overload without one could throw out of
    // the destructor and end the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
  std::filesystem::path Path;
};

// A file that cannot be opened gives an empty string rather than an error, so a missing file shows
// up later as a failed comparison or as a JSON parse that throws.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Builds a reminder that differs between calls in title and time alone. The seconds count from the
// clock's epoch, and the tests expect the same number back as fireTimeUnix in the file.
LocalNotification Reminder(std::string title, std::int64_t unixSeconds) {
  LocalNotification n;
  n.Title = std::move(title);
  n.Text = "Come back!";
  n.SmallIcon = "icon_1";
  n.AccentColor = Color{1, 0.5f, 0, 1};
  n.FireTime = LocalClock::TimePoint(std::chrono::seconds(unixSeconds));
  return n;
}

}  // namespace

// The recorded argument list is the proof: the address is one element, with `$(reboot)` and `&`
// still in it as plain characters. The second address shows that the scheme is matched without
// regard to case.
TEST(UrlOpener, OpensWebAddressesWithoutAShell) {
  RecordingLauncher launcher;
  UrlOpener opener(launcher.Get());
  LogCapture log;
  EXPECT_TRUE(opener.Open("https://example.org/privacy?lang=en&x=$(reboot)"));
  EXPECT_TRUE(opener.Open("HTTP://example.org"));
  // Asserted rather than expected, because the next check indexes Calls and would read past the
  // end of an empty vector.
  ASSERT_EQ(launcher.Calls.size(), 2u);
  EXPECT_EQ(launcher.Calls[0],
            (std::vector<std::string>{"xdg-open", "https://example.org/privacy?lang=en&x=$(reboot)"}));
  EXPECT_TRUE(log.Errors().empty());
}

TEST(UrlOpener, RefusesAndLogsAnythingButAWebAddress) {
  RecordingLauncher launcher;
  UrlOpener opener(launcher.Get());
  for (const std::string& address : std::vector<std::string>{
           "file:///etc/passwd", "javascript:alert(1)", "market://details?id=com.vexalo", "-h", "", "https://",
           "https:///path", "http://exa mple.org", "https://example.org/\nrm -rf", "ftp://example.org",
           "httpx://example.org", std::string("https://") + std::string(3000, 'a')}) {
    // A new capture for each address keeps the count at one; a shared one would add up the errors
    // of earlier rounds.
    LogCapture log;
    EXPECT_FALSE(opener.Open(address)) << address;
    ASSERT_EQ(log.Errors().size(), 1u) << address;
    EXPECT_NE(log.Errors()[0].find("only http and https addresses are opened"), std::string::npos);
  }
  EXPECT_TRUE(launcher.Calls.empty());
}

TEST(UrlOpener, ReportsAnOpenerThatCannotStart) {
  // The launcher reports failure in two parts, the false result and the text in `error`. Open has
  // to turn the first into its own false and carry the second into the log.
  UrlOpener opener([](const std::vector<std::string>&, std::string& error) {
    error = "No such file or directory";
    return false;
  });
  LogCapture log;
  EXPECT_FALSE(opener.Open("https://example.org"));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("No such file or directory"), std::string::npos);
}

// The desktop opener itself, started through PATH: a stand-in xdg-open that exits with a given code
// (or none on PATH at all) tells whether the outcome reaches the caller, and what the opener was given.
class DesktopOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied before setenv runs, since the pointer from getenv may no longer be valid
    // once the variable changes. PATH then holds nothing but the temporary folder, so an xdg-open
    // installed on the machine cannot be picked up by mistake.
    if (const char* path = std::getenv("PATH")) _path = path;
    ::setenv("PATH", Bin.Path.c_str(), 1);
  }
  void TearDown() override { ::setenv("PATH", _path.c_str(), 1); }

  /// Puts an xdg-open on PATH that writes its arguments, one a line, and exits with `code`.
  void InstallOpener(int code) {
    const std::filesystem::path script = Bin.Path / "xdg-open";
    // The script still runs with PATH reduced to one folder because it names its shell by full
    // path and printf is built into that shell. Opening the stream truncates an earlier script, so
    // a second call changes the exit code.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << (Bin.Path / "args").string() << "\"\nexit "
                          << code << "\n";
    // A file made by a stream has no execute permission, and without it the script could not be
    // started.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  /// Asks for the outcome until it is known (the stand-in ends in well under a second).
  static UrlOpener::Outcome Settled(UrlOpener& opener, UrlOpener::AttemptId id) {
    // Waits at most 500 times 10 ms, about five seconds. An opener that hangs therefore leaves the
    // result at Opening and fails the comparison instead of blocking the test run.
    for (int i = 0; i < 500 && opener.Result(id) == UrlOpener::Outcome::Opening; ++i) ::usleep(10000);
    return opener.Result(id);
  }

  // As a fixture member it exists before SetUp puts it on PATH and is deleted after TearDown has
  // restored PATH.
  TempFolder Bin;

 private:
  std::string _path;
};

// Exit code 0 must become Opened with no further error, and exit code 3 must become Failed with
// one. Both rounds also compare what the script received with the address that was launched.
TEST_F(DesktopOpener, TheOutcomeFollowsTheOpenersExitAndTheAddressIsOneArgument) {
  struct Case {
    int ExitCode;
    UrlOpener::Outcome Expected;
    std::size_t Errors;
  };
  for (const Case& c : {Case{0, UrlOpener::Outcome::Opened, 0}, Case{3, UrlOpener::Outcome::Failed, 1}}) {
    SCOPED_TRACE(c.ExitCode);
    InstallOpener(c.ExitCode);
    UrlOpener opener;
    LogCapture log;
    const std::string address = "https://example.org/a b?q=$(touch x);echo 'hi'";
    // Spaces are refused; the shell's characters are not, and must reach the opener untouched.
    EXPECT_EQ(opener.Launch(address), 0u);
    // The blank is written as %20 here, so this address is accepted. The script prints one line
    // per argument, so a single line equal to the address means it was neither split nor expanded.
    const UrlOpener::AttemptId id = opener.Launch("https://example.org/?q=$(touch%20x);echo&'hi'");
    ASSERT_NE(id, 0u);
    // Waiting comes before reading `args`: once the script has ended, its output file is complete.
    EXPECT_EQ(Settled(opener, id), c.Expected);
    EXPECT_EQ(log.Errors().size(), 1u + c.Errors) << "the refusal, then the opener's failure if any";
    EXPECT_EQ(ReadText(Bin.Path / "args"), "https://example.org/?q=$(touch%20x);echo&'hi'\n");
    EXPECT_FALSE(std::filesystem::exists("x"));
  }
}

// The folder on PATH is empty, so there is no program to start. Launch then returns 0, which is no
// attempt's id, and Result(0) answers Failed, so a caller can pass on what Launch returned without
// checking it first.
TEST_F(DesktopOpener, WithoutAnOpenerOnPathNothingStartsAndTheAttemptFails) {
  UrlOpener opener;
  LogCapture log;
  EXPECT_EQ(opener.Launch("https://example.org"), 0u);
  EXPECT_EQ(opener.Result(0), UrlOpener::Outcome::Failed);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("could not open"), std::string::npos);
}

TEST(DeviceInfo, DefaultsToOneAboveTwentyFiveAndIsSettable) {
  Testing::TestWorld world;
  DeviceInfo& info = DeviceInfo::Of(world);
  EXPECT_EQ(info.ApiLevel(), 26);
  info.SetApiLevel(25);
  // Looks the object up again instead of using `info`, which shows that the world hands out the
  // same one and the change lasts.
  EXPECT_EQ(DeviceInfo::Of(world).ApiLevel(), 25);
}

TEST(LocalNotifications, KeepsTheScheduleInAFileThePlayerCanRead) {
  TempFolder folder;
  LocalNotifications notifications(folder.Path);
  // The channel has to be registered first, because Schedule refuses a channel it does not know
  // and returns 0.
  notifications.RegisterChannel({"vxl_channel", "Vexalo", "Game notifications", 3});
  // Ids count up from 1, which leaves 0 free to mean a refusal. The two times are 86,400 seconds,
  // one day, apart.
  EXPECT_EQ(notifications.Schedule(Reminder("Day one", 1798140600), "vxl_channel"), 1);
  EXPECT_EQ(notifications.Schedule(Reminder("Day two", 1798227000), "vxl_channel"), 2);

  const auto doc = nlohmann::json::parse(ReadText(folder.Path / "notifications.json"));
  EXPECT_EQ(doc["format"], "vexalo-notifications");
  EXPECT_EQ(doc["channels"][0]["id"], "vxl_channel");
  EXPECT_EQ(doc["channels"][0]["importance"], 3);
  ASSERT_EQ(doc["scheduled"].size(), 2u);
  EXPECT_EQ(doc["scheduled"][1]["title"], "Day two");
  EXPECT_EQ(doc["scheduled"][1]["fireTimeUnix"], 1798227000);
  EXPECT_EQ(doc["scheduled"][1]["smallIcon"], "icon_1");
  // The readable time is checked by its length alone; the exact moment is compared through
  // fireTimeUnix above.
  EXPECT_EQ(doc["scheduled"][1]["fireTime"].get<std::string>().size(), 19u);

  // A later run reads the schedule back, and cancelling empties the file's schedule.
  LocalNotifications again(folder.Path);
  ASSERT_EQ(again.Scheduled().size(), 2u);
  EXPECT_EQ(again.Scheduled()[0].Notification.Title, "Day one");
  // 0.5 has an exact binary form, so it survives the trip through JSON text and can be compared
  // with plain equality.
  EXPECT_EQ(again.Scheduled()[0].Notification.AccentColor.g, 0.5f);
  // The id is 3, not 1: numbering goes on from the entries read from the file, so a new reminder
  // cannot share an id with an earlier one.
  EXPECT_EQ(again.Schedule(Reminder("Day three", 1798313400), "vxl_channel"), 3);
  again.CancelAll();
  EXPECT_TRUE(nlohmann::json::parse(ReadText(folder.Path / "notifications.json"))["scheduled"].empty());
  // Cancelling clears the reminders but keeps the channel, so scheduling can go on without
  // registering it again.
  EXPECT_EQ(again.Channels().size(), 1u);
}

TEST(LocalNotifications, ABatchWritesItsChangesOnceWhenTheLastBatchEnds) {
  TempFolder folder;
  const auto file = folder.Path / "notifications.json";
  LocalNotifications notifications(folder.Path);
  {
    const LocalNotifications::Batch outer(notifications);
    notifications.RegisterChannel({"vxl_channel", "Vexalo", "Game notifications", 3});
    {
      // The end of this inner batch must not write, because the outer one is still open. The file
      // appears when the outer scope closes and so also holds the reminder added between the two
      // ends.
      const LocalNotifications::Batch inner(notifications);
      notifications.Schedule(Reminder("Day one", 1798140600), "vxl_channel");
    }
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing written while a batch is open";
    notifications.Schedule(Reminder("Day two", 1798227000), "vxl_channel");
  }
  const auto doc = nlohmann::json::parse(ReadText(file));
  EXPECT_EQ(doc["channels"].size(), 1u);
  EXPECT_EQ(doc["scheduled"].size(), 2u);
  EXPECT_EQ(LocalNotifications(folder.Path).Scheduled().size(), 2u);
}

// A write that fails part way (a full disk) leaves the schedule file as it was and nothing beside it;
// the schedule stays in memory and the next change writes all of it.
TEST(LocalNotifications, AFailedWriteKeepsTheFileAsItWasAndLeavesNothingBehind) {
  TempFolder folder;
  const auto file = folder.Path / "notifications.json";
  LocalNotifications notifications(folder.Path);
  // No batch is open, so this registration writes the file at once, and `before` captures a
  // complete file with one channel and no reminders.
  notifications.RegisterChannel({"vxl_channel", "Vexalo", "Game notifications", 3});
  const std::string before = ReadText(file);
  {
    LogCapture log;
    // Half the old size is less than the new content needs, so the write starts and then breaks
    // off. The limit ends with this scope, which lets the later write succeed.
    const Engine::Testing::FileSizeLimit full(before.size() / 2);
    notifications.Schedule(Reminder("Day one", 1798140600), "vxl_channel");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("notifications.json"), std::string::npos) << log.Errors()[0];
  }
  EXPECT_EQ(ReadText(file), before);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"notifications.json"}) << "a temporary file was left behind";

  // Two reminders are read back after a single successful write: the first one, whose own write
  // failed, goes out together with this one.
  notifications.Schedule(Reminder("Day two", 1798227000), "vxl_channel");
  EXPECT_EQ(LocalNotifications(folder.Path).Scheduled().size(), 2u);
}

// The refusal shows in three places: the result is 0 instead of an id, the schedule stays empty
// and one error is logged.
TEST(LocalNotifications, RefusesAnUnknownChannel) {
  TempFolder folder;
  LocalNotifications notifications(folder.Path);
  LogCapture log;
  EXPECT_EQ(notifications.Schedule(Reminder("Lost", 0), "nope"), 0);
  EXPECT_TRUE(notifications.Scheduled().empty());
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(LocalNotifications, DamagedFileIsKeptAsideAndTheScheduleStartsEmpty) {
  // Three depths of damage: text that is not JSON, JSON of another format, and the right format
  // with one bad entry. That single entry is enough to set the whole file aside.
  for (const std::string damaged :
       {"{not json", R"({"format": "something-else"})",
        R"({"format": "vexalo-notifications", "channels": [], "scheduled": [{"id": "x"}]})"}) {
    TempFolder folder;
    std::ofstream(folder.Path / "notifications.json") << damaged;
    LogCapture log;
    LocalNotifications notifications(folder.Path);
    EXPECT_TRUE(notifications.Scheduled().empty());
    ASSERT_EQ(log.Errors().size(), 1u) << damaged;
    int aside = 0;
    // The end of the new name is not fixed, so the copy is found by how its name begins; rfind
    // with position 0 matches at the start alone. Its content must equal the damaged text, so
    // nothing is lost.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path))
      if (entry.path().filename().string().rfind("notifications.json.unreadable-", 0) == 0) {
        ++aside;
        EXPECT_EQ(ReadText(entry.path()), damaged);
      }
    EXPECT_EQ(aside, 1) << damaged;
  }
}

TEST(Haptics, EveryEffectHasAShortVibrationAndNoneHasNone) {
  struct Case {
    Engine::HapticType Type;
    std::size_t Steps;  // on, off, on, ...: always an odd count, ending on a pulse
  };
  // Three steps are a pulse, a gap and a pulse. The last entry casts a number that the other cases
  // do not use, and it must give an empty pattern just as None does.
  const Case cases[] = {
      {Engine::HapticType::Selection, 1},       {Engine::HapticType::LightImpact, 1},
      {Engine::HapticType::MediumImpact, 1},    {Engine::HapticType::HeavyImpact, 1},
      {Engine::HapticType::Success, 3},         {Engine::HapticType::Warning, 3},
      {Engine::HapticType::Failure, 5},         {Engine::HapticType::None, 0},
      {static_cast<Engine::HapticType>(99), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Type));
    const auto pattern = Engine::VibrationPattern(c.Type);
    // Stops on a wrong length, since the comparisons after the loop read element 0 of the impact
    // patterns and need them not to be empty.
    ASSERT_EQ(pattern.size(), c.Steps);
    for (const int milliseconds : pattern) {
      EXPECT_GT(milliseconds, 0);
      EXPECT_LE(milliseconds, 200);  // a cue, not a buzz that outlasts the moment
    }
  }
  // Taps grow with their impact.
  EXPECT_LT(Engine::VibrationPattern(Engine::HapticType::LightImpact)[0],
            Engine::VibrationPattern(Engine::HapticType::MediumImpact)[0]);
  // Together with the check above this makes light, medium and heavy strictly increasing; equal
  // lengths would fail.
  EXPECT_LT(Engine::VibrationPattern(Engine::HapticType::MediumImpact)[0],
            Engine::VibrationPattern(Engine::HapticType::HeavyImpact)[0]);
}
