// NotificationsController: plans the game's daily reminder notifications. Before its first frame it
// cancels everything planned earlier, registers the channel "vxl_channel" and schedules the items of
// `_notifications`, `_repeatListTimes` times over, in a fresh random order for each round, one per day
// at `_hour`:`_minute` local time, starting today. A day whose time has already passed is skipped
// (its item is not shown, the day is still used up).
//
// Days are counted on the wall clock: the d-th notification is at `_hour`:`_minute` of the d-th day
// after today, also across a daylight-saving change. The order comes from a generator seeded from
// the world's random source, so a seeded game plans the same schedule. Without a notifications
// service in the world nothing happens.
#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "ui/NotificationItem.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Vexalo {

class NotificationsController final : public Engine::Component {
 public:
  static constexpr std::string_view ChannelId = "vxl_channel";
  static constexpr std::string_view ChannelName = "Vexalo";
  static constexpr std::string_view ChannelDescription = "Game notifications";
  /// The platform's default importance.
  static constexpr int ChannelImportance = 3;
  static constexpr std::string_view SmallIcon = "icon_1";

  /// Sets the editor fields from code (scenes built by code and tests); call before the first frame.
  void Configure(std::vector<NotificationItem> notifications, std::int32_t repeatListTimes, Engine::Color androidColor,
                 std::int32_t hour, std::int32_t minute);

 protected:
  void Start() override;

 private:
  friend struct DeviceTypes;  // registers the editor-set fields with the content registry
  std::vector<NotificationItem> _notifications;
  std::int32_t _repeatListTimes = 0;
  Engine::Color _androidColor = Engine::Color::White();
  std::int32_t _hour = 0;
  std::int32_t _minute = 0;
};

}  // namespace Vexalo
