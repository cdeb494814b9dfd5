// The daily reminder schedule: which days get a notification, in what order the texts come, how
// the texts are translated and their emoji short codes replaced, and the channel they go on.
#include "tests/ui/DeviceTestScene.h"

#include "platform/scene/Log.h"
#include "ui/Emoji.h"
#include "ui/NotificationsController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

using namespace Vexalo;
using Vexalo::Testing::DeviceTestScene;
using Vexalo::Testing::LocalTime;

namespace {

const Engine::Color Accent{0.9f, 0.2f, 0.1f, 1.0f};

// Makes count items whose keys are title0/text0, title1/text1 and so on. Tests that set no tables
// see these keys as the final texts.
std::vector<NotificationItem> Items(int count) {
  std::vector<NotificationItem> items;
  for (int i = 0; i < count; ++i) items.emplace_back("title" + std::to_string(i), "text" + std::to_string(i));
  return items;
}

// Adds a controller to the scene and runs the frame in which it starts.
void StartController(DeviceTestScene& scene, std::vector<NotificationItem> items, int repeat, int hour, int minute) {
  auto& controller = scene.World.CreateNode("Notifications").AddComponent<NotificationsController>();
  // Configure comes before the frame, because the schedule is made when the controller starts in
  // it.
  controller.Configure(std::move(items), repeat, Accent, hour, minute);
  scene.World.Frames(1);
}

// Keeps the order in which notifications were scheduled, without sorting, so comparisons also
// check that days are planned in sequence.
std::vector<Engine::LocalClock::TimePoint> FireTimes(const DeviceTestScene& scene) {
  std::vector<Engine::LocalClock::TimePoint> times;
  for (const auto& s : scene.Notifications->Scheduled()) times.push_back(s.Notification.FireTime);
  return times;
}

std::vector<std::string> Titles(const DeviceTestScene& scene) {
  std::vector<std::string> titles;
  for (const auto& s : scene.Notifications->Scheduled()) titles.push_back(s.Notification.Title);
  return titles;
}

// Switches the process's local time zone for as long as it lives.
class TimeZone {
 public:
  // The old value is copied into a string because setenv may invalidate the pointer getenv
  // returned. tzset then makes the C library read the new rule.
  explicit TimeZone(const char* posixRule) {
    if (const char* old = std::getenv("TZ")) _old = old;
    ::setenv("TZ", posixRule, 1);
    ::tzset();
  }
  // Puts back the earlier state, telling an unset TZ from one set to some value; without the
  // second tzset the library could go on using the test's rule.
  ~TimeZone() {
    if (_old)
      ::setenv("TZ", _old->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  // A copy would restore the zone a second time, possibly while another rule is meant to hold.
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  // Empty when TZ was not set at all.
  std::optional<std::string> _old;
};

}  // namespace

// Two items take the 10th and the 11th. At 20:00 the 19:30 slot of the 10th is gone, and its item
// is dropped rather than moved to the 12th.
TEST(Notifications, ATimeAlreadyPassedTodayIsSkippedButUsesUpItsDay) {
  DeviceTestScene scene(LocalTime(2026, 3, 10, 20, 0));
  Engine::LogCapture quiet;  // the keys have no translation
  StartController(scene, Items(2), 1, 19, 30);
  EXPECT_EQ(FireTimes(scene), (std::vector{LocalTime(2026, 3, 11, 19, 30)}));
}

// The number of days spanned is items times repeat: 3 items in 2 rounds run from the 10th to the
// 15th. When today's time has passed, the last day stays the same and one notification fewer is
// scheduled.
TEST(Notifications, EachRoundSchedulesTheWholeListOnePerDay) {
  struct Case {
    const char* Name;
    Engine::LocalClock::TimePoint Now;
    int Items;
    int Repeat;
    int FirstDay;  // of March 2026
    // May exceed 31: day 33 means 2 April, which relies on LocalTime carrying the extra days over.
    int LastDay;
  };
  for (const Case& c : {
           Case{"before the time of day: today is the first day", LocalTime(2026, 3, 10, 9, 0), 3, 2, 10, 15},
           Case{"after it: today's item is dropped", LocalTime(2026, 3, 10, 20, 0), 3, 2, 11, 15},
           Case{"exactly at it: today still counts", LocalTime(2026, 3, 10, 19, 30), 2, 1, 10, 11},
           Case{"a round crosses the end of the month", LocalTime(2026, 3, 30, 8, 0), 2, 2, 30, 33},
       }) {
    SCOPED_TRACE(c.Name);
    DeviceTestScene scene(c.Now);
    Engine::LogCapture quiet;
    // The cases' times of day are all relative to this 19:30.
    StartController(scene, Items(c.Items), c.Repeat, 19, 30);
    std::vector<Engine::LocalClock::TimePoint> expected;
    for (int day = c.FirstDay; day <= c.LastDay; ++day) expected.push_back(LocalTime(2026, 3, day, 19, 30));
    EXPECT_EQ(FireTimes(scene), expected);
  }
}

TEST(Notifications, TheTimeOfDayHoldsAcrossADaylightSavingChange) {
  // Set up before the first LocalTime call, so that the scene's clock and the expected times
  // follow the same rule.
  TimeZone centralEurope("CET-1CEST,M3.5.0,M10.5.0/3");  // summer time from 29 March 2026
  DeviceTestScene scene(LocalTime(2026, 3, 28, 8, 0));
  Engine::LogCapture quiet;
  StartController(scene, Items(3), 1, 19, 30);
  // Also guards the indexing of the third entry below.
  ASSERT_EQ(scene.Notifications->Scheduled().size(), 3u);
  for (const auto& planned : scene.Notifications->Scheduled()) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(planned.Notification.FireTime);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Compared as minutes since midnight, 1170 for 19:30. Adding a fixed 24 hours per day would
    // give 20:30 from the 29th on.
    EXPECT_EQ(local.tm_hour * 60 + local.tm_min, 19 * 60 + 30);
  }
  EXPECT_EQ(FireTimes(scene)[2] - FireTimes(scene)[1], std::chrono::hours(24));
  // The night of the change is an hour short: 19:30 on the 28th is 18:30 UTC, 19:30 on the 29th is
  // 17:30 UTC.
  EXPECT_EQ(FireTimes(scene)[1] - FireTimes(scene)[0], std::chrono::hours(23));
}

TEST(Notifications, NothingIsScheduledWithoutRepetitionsOrItemsButTheOldScheduleIsCancelled) {
  // Either factor at zero makes the plan empty: three items in no rounds, or no items in four.
  for (auto [items, repeat] : {std::pair{3, 0}, std::pair{0, 4}}) {
    SCOPED_TRACE(testing::Message() << items << " items, " << repeat << " repetitions");
    DeviceTestScene scene;
    scene.Notifications->RegisterChannel({"old", "Old", "from an earlier run", 2});
    // Planted before the controller starts, so an empty schedule afterwards proves it was
    // cancelled and not merely left unfilled.
    scene.Notifications->Schedule({"old title", "old text", "icon", Accent, LocalTime(2026, 4, 1, 12, 0)}, "old");
    StartController(scene, Items(items), repeat, 19, 30);
    EXPECT_TRUE(scene.Notifications->Scheduled().empty());
    // Cancelling leaves channels alone: the old one stays first, and the controller registers its
    // own even with nothing to send.
    ASSERT_EQ(scene.Notifications->Channels().size(), 2u);
    EXPECT_EQ(scene.Notifications->Channels()[1].Id, "vxl_channel");
  }
}

TEST(Notifications, RegistersTheChannelAndBuildsEachNotificationAsWritten) {
  // Started at 8:00, so today's 19:30 still counts and one item in one round gives exactly one
  // notification.
  DeviceTestScene scene(LocalTime(2026, 3, 10, 8, 0));
  scene.Texts->SetTable("English", {{"t", "Come back!"}, {"x", "A new puzzle waits"}});
  scene.Texts->SetCurrentLanguage("English");
  StartController(scene, {NotificationItem("t", "x")}, 1, 19, 30);

  ASSERT_EQ(scene.Notifications->Channels().size(), 1u);
  const Engine::NotificationChannel& channel = scene.Notifications->Channels()[0];
  EXPECT_EQ(channel.Id, "vxl_channel");
  EXPECT_EQ(channel.Name, "Vexalo");
  EXPECT_EQ(channel.Description, "Game notifications");
  EXPECT_EQ(channel.Importance, 3);

  ASSERT_EQ(scene.Notifications->Scheduled().size(), 1u);
  const Engine::ScheduledNotification& planned = scene.Notifications->Scheduled()[0];
  EXPECT_EQ(planned.Channel, "vxl_channel");
  EXPECT_EQ(planned.Notification.Title, "Come back!");
  EXPECT_EQ(planned.Notification.Text, "A new puzzle waits");
  EXPECT_EQ(planned.Notification.SmallIcon, "icon_1");
  EXPECT_EQ(planned.Notification.AccentColor, Accent);
}

// Rounds are checked as slices of the title list, which works because nothing is dropped: at 8:00
// today's slot is still ahead.
TEST(Notifications, EveryRoundIsAShuffleOfTheListAndTheSameSeedGivesTheSameSchedule) {
  // Builds a whole new scene per call, so the seed is the only thing that differs between runs. It
  // is set before the controller starts, since the order is drawn in that frame.
  auto schedule = [](std::uint64_t seed) {
    DeviceTestScene scene(LocalTime(2026, 3, 10, 8, 0));
    scene.World.GetRandom().Seed(seed);
    Engine::LogCapture quiet;
    StartController(scene, Items(6), 3, 19, 30);
    return Titles(scene);
  };
  const std::vector<std::string> first = schedule(7);
  ASSERT_EQ(first.size(), 18u);
  EXPECT_EQ(schedule(7), first);

  std::vector<std::string> all;
  // Already in sorted order, which the comparison after std::sort needs. That holds up to ten
  // items; "title10" would sort before "title2".
  for (int i = 0; i < 6; ++i) all.push_back("title" + std::to_string(i));
  // A fair shuffle may return the original order, so one changed round among the nine is enough.
  bool someRoundShuffled = false;
  for (std::uint64_t seed : {7u, 8u, 9u}) {
    const std::vector<std::string> titles = schedule(seed);
    for (std::size_t round = 0; round < 3; ++round) {
      // Round r covers titles 6r up to but not including 6r + 6; round 1 is 6 to 11.
      std::vector<std::string> order(titles.begin() + static_cast<long>(round * 6),
                                     titles.begin() + static_cast<long>(round * 6 + 6));
      // Must come before the sort, which wipes out the order being looked at.
      someRoundShuffled |= order != all;
      std::sort(order.begin(), order.end());
      EXPECT_EQ(order, all) << "each round holds every item once";
    }
  }
  EXPECT_TRUE(someRoundShuffled);
}

TEST(Notifications, EmojiShortCodesInTranslationsAreReplaced) {
  DeviceTestScene scene(LocalTime(2026, 3, 10, 8, 0));
  // Covers a code used twice in one text and a code with letters right up against both colons.
  scene.Texts->SetTable("English", {{"hot", ":fire: Hot streak :fire:"}, {"run", "Go:man-running:go :tada:"}});
  scene.Texts->SetCurrentLanguage("English");
  StartController(scene, {NotificationItem("hot", "run")}, 1, 19, 30);
  ASSERT_EQ(scene.Notifications->Scheduled().size(), 1u);
  EXPECT_EQ(scene.Notifications->Scheduled()[0].Notification.Title, "\xF0\x9F\x94\xA5 Hot streak \xF0\x9F\x94\xA5");
  // A hex escape takes in as many hex digits as follow it. The "g" of "go" ends it here; text
  // starting with a to f would need a split literal.
  EXPECT_EQ(scene.Notifications->Scheduled()[0].Notification.Text,
            "Go\xF0\x9F\x8F\x83\xE2\x80\x8D\xE2\x99\x82\xEF\xB8\x8Fgo \xF0\x9F\x8E\x89");
}

TEST(Notifications, AMissingTranslationYieldsTheKeyWithItsEmojiReplaced) {
  DeviceTestScene scene(LocalTime(2026, 3, 10, 8, 0));
  scene.Texts->SetTable("English", {});
  scene.Texts->SetCurrentLanguage("English");
  Engine::LogCapture log;
  // The key itself contains a short code, so this shows that replacement runs on the lookup's
  // result, fallback included.
  StartController(scene, {NotificationItem("win:trophy:", "plain")}, 1, 19, 30);
  ASSERT_EQ(scene.Notifications->Scheduled().size(), 1u);
  EXPECT_EQ(scene.Notifications->Scheduled()[0].Notification.Title, "win\xF0\x9F\x8F\x86");
  EXPECT_EQ(scene.Notifications->Scheduled()[0].Notification.Text, "plain");
}

TEST(Emoji, ShortCodesMapToTheirCodePointsInTableOrder) {
  const std::vector<std::pair<std::string_view, std::string_view>> expected{
      {":man-running:", "\xF0\x9F\x8F\x83\xE2\x80\x8D\xE2\x99\x82\xEF\xB8\x8F"},
      {":muscle:", "\xF0\x9F\x92\xAA"},
      {":fire:", "\xF0\x9F\x94\xA5"},
      {":trophy:", "\xF0\x9F\x8F\x86"},
      {":tada:", "\xF0\x9F\x8E\x89"},
      {":man_dancing:", "\xF0\x9F\x95\xBA"},
      {":motorway:", "\xF0\x9F\x9B\xA3\xEF\xB8\x8F"},
  };
  // The parentheses matter: braces would make a vector holding the two iterators. Comparing whole
  // vectors also catches an added, missing or reordered entry.
  EXPECT_EQ(std::vector(Emoji::EmojiConvertionPairs.begin(), Emoji::EmojiConvertionPairs.end()), expected);
}

TEST(Emoji, ReplaceHandlesRepeatsNeighboursAndPartialCodes) {
  struct Case {
    std::string In;
    std::string Out;
  };
  // A code is matched exactly, with both colons and in lower case. In "::muscle::" the inner
  // colons belong to the code and the outer ones stay; neighbours such as ":fire::fire:" do not
  // share a colon.
  for (const Case& c : {
           Case{"", ""},
           Case{"no codes here", "no codes here"},
           Case{":fire::fire:", "\xF0\x9F\x94\xA5\xF0\x9F\x94\xA5"},
           Case{":fire", ":fire"},
           Case{"::muscle::", ":\xF0\x9F\x92\xAA:"},
           Case{":Fire:", ":Fire:"},
       }) {
    SCOPED_TRACE(c.In);
    EXPECT_EQ(Emoji::Replace(c.In), c.Out);
  }
}
