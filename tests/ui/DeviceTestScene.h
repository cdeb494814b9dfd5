// A small world for the notification, consent and link tests: Saves attached to a fresh temporary
// folder (which also holds notifications.json), a manual local clock, a translation table, the
// notifications service and a URL opener whose launches are recorded instead of started.
#pragma once

#include "platform/scene/LocalClock.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Localization.h"
#include "platform/services/UrlOpener.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/SoundTestScene.h"

#include <ctime>
#include <string>
#include <vector>

namespace Vexalo::Testing {

/// The moment `hour`:`minute` local time on the given date.
inline Engine::LocalClock::TimePoint LocalTime(int year, int month, int day, int hour, int minute) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

class DeviceTestScene {
 public:
  explicit DeviceTestScene(Engine::LocalClock::TimePoint now = LocalTime(2026, 3, 10, 20, 0)) {
    auto clock = std::make_unique<Engine::ManualClock>(now);
    Clock = clock.get();
    World.SetClock(std::move(clock));
    Texts = &World.AddSystem<Engine::Localization>();
    Notifications = &World.AddSystem<Engine::LocalNotifications>(Saved.Folder());
    World.AddSystem<Engine::UrlOpener>([this](const std::vector<std::string>& argv, std::string& error) {
      if (!OpenerStarts) {
        error = "No such file or directory";
        return false;
      }
      Launched.push_back(argv);
      return true;
    });
  }

  /// The addresses handed to the desktop opener, in order.
  std::vector<std::string> OpenedAddresses() const {
    std::vector<std::string> addresses;
    for (const auto& argv : Launched) addresses.push_back(argv.back());
    return addresses;
  }

  SoundTestSaves Saved;                            // declared before the world: outlives its teardown
  std::vector<std::vector<std::string>> Launched;  // the opener's launcher writes here
  bool OpenerStarts = true;                        // false: the desktop has no opener
  Engine::Testing::TestWorld World;
  Engine::ManualClock* Clock = nullptr;
  Engine::Localization* Texts = nullptr;
  Engine::LocalNotifications* Notifications = nullptr;
};

}  // namespace Vexalo::Testing
