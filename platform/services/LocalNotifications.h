// LocalNotifications: reminder notifications that the device shows at a planned time, even when the
// game is not running. On the desktop nothing is shown: the schedule is kept in "notifications.json"
// in the data folder, so a player (or a test) can see what was planned:
//
//   {
//     "format": "vexalo-notifications", "version": 1,
//     "channels": [ {"id": "vxl_channel", "name": "Vexalo", "description": "...", "importance": 3} ],
//     "scheduled": [ {"id": 1, "channel": "vxl_channel", "title": "...", "text": "...",
//                     "smallIcon": "icon_1", "color": [r, g, b, a],
//                     "fireTime": "2026-12-24T19:30:00", "fireTimeUnix": 1798140600} ]
//   }
//
// "fireTime" is local time for reading; "fireTimeUnix" (seconds since 1970 UTC) is what is read
// back. The file is rewritten (temporary file, sync, rename) after every change — once at the end for
// the changes made inside a Batch — and read when the service is made, as a device keeps its schedule across runs. A
// file that cannot be read is moved aside to "notifications.json.unreadable-<seconds>" (never replacing anything), an
// error is logged, and the schedule starts empty. Main thread only.
#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/LocalClock.h"
#include "platform/scene/World.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  /// The platform's importance scale; 3 is its default.
  int Importance = 3;
};

struct LocalNotification {
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  Color AccentColor = Color::White();
  LocalClock::TimePoint FireTime;
};

/// A notification on the schedule.
struct ScheduledNotification {
  std::int64_t Id = 0;
  std::string Channel;
  LocalNotification Notification;
};

class LocalNotifications : public WorldSystem {
 public:
  static constexpr std::size_t MaxFileBytes = 4u << 20;
  static constexpr std::size_t MaxScheduled = 10000;

  /// Keeps the schedule in `dataFolder`/notifications.json, reading what is there.
  explicit LocalNotifications(std::filesystem::path dataFolder);

  /// Removes every scheduled notification.
  void CancelAll();
  /// Adds a channel, or replaces the one with the same id.
  void RegisterChannel(const NotificationChannel& channel);
  /// Plans a notification on a channel; returns its id. Refused (logged, returns 0) when the channel
  /// is not registered or the schedule already holds MaxScheduled notifications.
  std::int64_t Schedule(const LocalNotification& notification, const std::string& channel);

  /// While a batch lives, changes are kept in memory; the last batch to end writes the file once
  /// (a start that plans the whole schedule afresh makes one durable write, not one per reminder).
  class [[nodiscard]] Batch {
   public:
    explicit Batch(LocalNotifications& notifications) : _notifications(notifications) { ++_notifications._batches; }
    ~Batch() {
      if (--_notifications._batches == 0 && _notifications._unsaved) _notifications.Save();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    LocalNotifications& _notifications;
  };

  const std::vector<NotificationChannel>& Channels() const { return _channels; }
  const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }
  const std::filesystem::path& File() const { return _file; }

  /// The world's notifications service, or null when the app installed none.
  static LocalNotifications* Find(World& world) { return world.GetSystem<LocalNotifications>(); }

 private:
  void Load();
  /// Writes the file now, or at the end of the current batch.
  void Changed();
  void Save();

  std::filesystem::path _file;
  std::vector<NotificationChannel> _channels;
  std::vector<ScheduledNotification> _scheduled;
  std::int64_t _nextId = 1;
  int _batches = 0;
  bool _unsaved = false;
};

}  // namespace Engine
