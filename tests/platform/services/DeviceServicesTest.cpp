// The device services beside audio: the URL opener, local notifications and device info.
#include "platform/scene/Log.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/UrlOpener.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <fstream>
#include <sstream>

using namespace Engine;

namespace {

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
    static int counter = 0;
    Path = std::filesystem::temp_directory_path() /
           ("vexalo-notify-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(Path);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
  std::filesystem::path Path;
};

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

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

TEST(UrlOpener, OpensWebAddressesWithoutAShell) {
  RecordingLauncher launcher;
  UrlOpener opener(launcher.Get());
  LogCapture log;
  EXPECT_TRUE(opener.Open("https://example.org/privacy?lang=en&x=$(reboot)"));
  EXPECT_TRUE(opener.Open("HTTP://example.org"));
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
    LogCapture log;
    EXPECT_FALSE(opener.Open(address)) << address;
    ASSERT_EQ(log.Errors().size(), 1u) << address;
    EXPECT_NE(log.Errors()[0].find("only http and https addresses are opened"), std::string::npos);
  }
  EXPECT_TRUE(launcher.Calls.empty());
}

TEST(UrlOpener, ReportsAnOpenerThatCannotStart) {
  UrlOpener opener([](const std::vector<std::string>&, std::string& error) {
    error = "No such file or directory";
    return false;
  });
  LogCapture log;
  EXPECT_FALSE(opener.Open("https://example.org"));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("No such file or directory"), std::string::npos);
}

TEST(DeviceInfo, DefaultsToOneAboveTwentyFiveAndIsSettable) {
  Testing::TestWorld world;
  DeviceInfo& info = DeviceInfo::Of(world);
  EXPECT_EQ(info.ApiLevel(), 26);
  info.SetApiLevel(25);
  EXPECT_EQ(DeviceInfo::Of(world).ApiLevel(), 25);
}

TEST(LocalNotifications, KeepsTheScheduleInAFileThePlayerCanRead) {
  TempFolder folder;
  LocalNotifications notifications(folder.Path);
  notifications.RegisterChannel({"vxl_channel", "Vexalo", "Game notifications", 3});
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
  EXPECT_EQ(doc["scheduled"][1]["fireTime"].get<std::string>().size(), 19u);

  // A later run reads the schedule back, and cancelling empties the file's schedule.
  LocalNotifications again(folder.Path);
  ASSERT_EQ(again.Scheduled().size(), 2u);
  EXPECT_EQ(again.Scheduled()[0].Notification.Title, "Day one");
  EXPECT_EQ(again.Scheduled()[0].Notification.AccentColor.g, 0.5f);
  EXPECT_EQ(again.Schedule(Reminder("Day three", 1798313400), "vxl_channel"), 3);
  again.CancelAll();
  EXPECT_TRUE(nlohmann::json::parse(ReadText(folder.Path / "notifications.json"))["scheduled"].empty());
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

TEST(LocalNotifications, RefusesAnUnknownChannel) {
  TempFolder folder;
  LocalNotifications notifications(folder.Path);
  LogCapture log;
  EXPECT_EQ(notifications.Schedule(Reminder("Lost", 0), "nope"), 0);
  EXPECT_TRUE(notifications.Scheduled().empty());
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(LocalNotifications, DamagedFileIsKeptAsideAndTheScheduleStartsEmpty) {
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
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path))
      if (entry.path().filename().string().rfind("notifications.json.unreadable-", 0) == 0) {
        ++aside;
        EXPECT_EQ(ReadText(entry.path()), damaged);
      }
    EXPECT_EQ(aside, 1) << damaged;
  }
}
