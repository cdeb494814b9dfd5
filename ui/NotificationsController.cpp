/*
 * Rebuilds the whole reminder plan once, in Start. Old notifications are cancelled and the channel
 * registered before anything is scheduled, then a single day counter runs on through all rounds,
 * so no two items share a day.
 */
#include "ui/NotificationsController.h"

#include "platform/scene/Random.h"
#include "platform/scene/World.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Localization.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>

namespace Vexalo {

namespace {

// `hour`:`minute` local time on the `day`-th day after the day of `now` (0: that day). The calendar
// does the arithmetic (mktime normalises the fields), so the time of day holds across a
// daylight-saving change.
Engine::LocalClock::TimePoint LocalTimeOfDay(Engine::LocalClock::TimePoint now, int day, int hour, int minute) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // May run past the month's end: 30 April plus 3 gives day 33, which mktime turns into 3 May.
  local.tm_mday += day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = 0;
  // A negative value makes mktime work out whether daylight saving applies on the target day.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace

void NotificationsController::Configure(std::vector<NotificationItem> notifications, std::int32_t repeatListTimes,
                                        Engine::Color androidColor, std::int32_t hour, std::int32_t minute) {
  _notifications = std::move(notifications);
  _repeatListTimes = repeatListTimes;
  _androidColor = androidColor;
  _hour = hour;
  _minute = minute;
}

void NotificationsController::Start() {
  Engine::World& world = GetWorld();
  Engine::LocalNotifications* notifications = Engine::LocalNotifications::Find(world);
  if (notifications == nullptr) return;
  const Engine::LocalNotifications::Batch batch(*notifications);  // one durable write for the whole plan
  notifications->CancelAll();
  notifications->RegisterChannel(Engine::NotificationChannel{std::string(ChannelId), std::string(ChannelName),
                                                             std::string(ChannelDescription), ChannelImportance});

  const Engine::Localization* localization = world.GetSystem<Engine::Localization>();
  // Read once, so all days are counted from the same date.
  const Engine::LocalClock::TimePoint now = world.Clock().Now();
  // Takes one seed from the world's generator, so the length of the list does not change how much
  // is drawn from it.
  Engine::Random random(world.GetRandom().DrawSeed());
  int day = 0;
  for (std::int32_t round = 0; round < _repeatListTimes; ++round) {
    struct Keyed {
      int Key;
      const NotificationItem* Item;
    };
    std::vector<Keyed> order;
    order.reserve(_notifications.size());
    // Sorting by random keys shuffles the round; equal keys keep list order. The pointers refer
    // into _notifications, which must not change during the loop.
    for (const NotificationItem& item : _notifications) order.push_back({random.Range(0, INT_MAX), &item});
    std::stable_sort(order.begin(), order.end(), [](const Keyed& a, const Keyed& b) { return a.Key < b.Key; });

    for (const Keyed& entry : order) {
      Engine::LocalNotification notification;
      notification.Title = entry.Item->Title(localization);
      notification.Text = entry.Item->Text(localization);
      notification.SmallIcon = std::string(SmallIcon);
      notification.AccentColor = _androidColor;
      notification.FireTime = LocalTimeOfDay(now, day, _hour, _minute);
      // Counted before the skip below. Started at 15:00 with a 12:00 reminder, the first item is
      // dropped and the second fires tomorrow.
      ++day;
      if (notification.FireTime < now) continue;
      notifications->Schedule(notification, std::string(ChannelId));
    }
  }
}

}  // namespace Vexalo
