/*
 * Keeps channels and planned notifications in memory and mirrors them to a JSON file. The
 * constructor loads the file; after that each mutating method edits the vectors and calls Changed,
 * which either saves at once or leaves a mark for the last open Batch to act on. Load and Save
 * must agree on the field names, since a missing field makes Load reject the whole file.
 */
#include "platform/services/LocalNotifications.h"

#include "platform/scene/Log.h"
#include "platform/storage/DurableFile.h"

#include <nlohmann/json.hpp>


#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine {

namespace {

constexpr const char* Format = "vexalo-notifications";

// The result is 19 characters plus the terminator, so 32 bytes are enough. Load ignores this text,
// so a change of time zone cannot shift a reminder.
std::string LocalText(LocalClock::TimePoint time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// The cast drops fractions of a second, so a time ending in 30.750 comes back from the file as 30.
std::int64_t UnixSeconds(LocalClock::TimePoint time) {
  return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path dataFolder)
    : _file(std::move(dataFolder) / "notifications.json") {
  Load();
}

void LocalNotifications::Load() {
  std::error_code ec;
  // With no file yet, the members keep their initial values and nothing is logged.
  if (!std::filesystem::exists(_file, ec)) return;
  std::string problem;
  try {
    // Checked before reading, so an oversized file never fills memory. The throwing overload of
    // file_size is fine here, as its exception also lands in the catch below.
    if (std::filesystem::file_size(_file) > MaxFileBytes) throw std::runtime_error("the file is too large");
    std::ifstream in(_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str());
    if (!doc.is_object() || doc.value("format", "") != Format) throw std::runtime_error("not a notification schedule");
    // Everything is parsed into locals and moved to the members only after the last entry
    // succeeded. An exception half way therefore leaves the schedule empty, not partly filled.
    std::vector<NotificationChannel> channels;
    for (const auto& c : doc.at("channels"))
      channels.push_back(NotificationChannel{c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                             c.at("description").get<std::string>(), c.at("importance").get<int>()});
    std::vector<ScheduledNotification> scheduled;
    std::int64_t next = 1;
    for (const auto& s : doc.at("scheduled")) {
      // Exactly MaxScheduled entries are accepted; one more rejects the file as a whole.
      if (scheduled.size() >= MaxScheduled) throw std::runtime_error("too many notifications");
      ScheduledNotification entry;
      entry.Id = s.at("id").get<std::int64_t>();
      entry.Channel = s.at("channel").get<std::string>();
      entry.Notification.Title = s.at("title").get<std::string>();
      entry.Notification.Text = s.at("text").get<std::string>();
      entry.Notification.SmallIcon = s.at("smallIcon").get<std::string>();
      const auto& color = s.at("color");
      entry.Notification.AccentColor =
          Color{color.at(0).get<float>(), color.at(1).get<float>(), color.at(2).get<float>(), color.at(3).get<float>()};
      entry.Notification.FireTime =
          LocalClock::TimePoint(std::chrono::seconds(s.at("fireTimeUnix").get<std::int64_t>()));
      // Keeps next above the largest id whatever the order: ids 4, 9, 7 take it through 5, 10, 10,
      // so the next notification gets 10.
      next = std::max(next, entry.Id + 1);
      scheduled.push_back(std::move(entry));
    }
    _channels = std::move(channels);
    _scheduled = std::move(scheduled);
    _nextId = next;
    return;
  } catch (const std::exception& e) {
    problem = e.what();
  }
  const auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::filesystem::path aside = _file.string() + ".unreadable-" + std::to_string(stamp);
  // Looks for a free name, because a rename can replace an existing file. A second unreadable file
  // within the same second gets the ending "-1", a third "-2".
  for (int n = 1; std::filesystem::exists(aside, ec); ++n)
    aside = _file.string() + ".unreadable-" + std::to_string(stamp) + "-" + std::to_string(n);
  std::filesystem::rename(_file, aside, ec);
  Log::Error("LocalNotifications: {} is unreadable ({}); kept as {}; the schedule starts empty", _file.string(),
             problem, ec ? "it was (could not be moved)" : aside.string());
}

void LocalNotifications::Changed() {
  _unsaved = true;
  // Inside a batch only the flag is set; the destructor of the last Batch sees it and saves.
  if (_batches == 0) Save();
}

void LocalNotifications::Save() {
  _unsaved = false;
  nlohmann::json doc = {{"format", Format}, {"version", 1}};
  doc["channels"] = nlohmann::json::array();
  for (const auto& c : _channels)
    doc["channels"].push_back(
        {{"id", c.Id}, {"name", c.Name}, {"description", c.Description}, {"importance", c.Importance}});
  doc["scheduled"] = nlohmann::json::array();
  for (const auto& s : _scheduled) {
    const Color& color = s.Notification.AccentColor;
    doc["scheduled"].push_back({{"id", s.Id},
                                {"channel", s.Channel},
                                {"title", s.Notification.Title},
                                {"text", s.Notification.Text},
                                {"smallIcon", s.Notification.SmallIcon},
                                {"color", {color.r, color.g, color.b, color.a}},
                                {"fireTime", LocalText(s.Notification.FireTime)},
                                {"fireTimeUnix", UnixSeconds(s.Notification.FireTime)}});
  }
  // Save also runs from the Batch destructor, where an escaping exception would end the program,
  // so a failed write has to stop here.
  try {
    // The replace handler swaps invalid UTF-8 for a replacement character. The default handler
    // would throw a JSON exception, which the catch for system_error does not take.
    WriteFileDurably(_file, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  } catch (const std::system_error& error) {
    // The schedule stays in memory; the next change (or batch end) tries again.
    _unsaved = true;
    Log::Error("LocalNotifications: could not write {}: {}", _file.string(), error.what());
  }
}

// Channels and _nextId stay as they are, so ids handed out earlier in this run are not used again.
void LocalNotifications::CancelAll() {
  _scheduled.clear();
  Changed();
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  for (auto& known : _channels)
    if (known.Id == channel.Id) {
      // Replaced in place; scheduled entries refer to the channel by id and so keep pointing at
      // it.
      known = channel;
      Changed();
      return;
    }
  _channels.push_back(channel);
  Changed();
}

// Returning 0 for a refusal is unambiguous, because _nextId starts at 1 and Load never sets it
// lower.
std::int64_t LocalNotifications::Schedule(const LocalNotification& notification, const std::string& channel) {
  const bool known = std::any_of(_channels.begin(), _channels.end(), [&](const auto& c) { return c.Id == channel; });
  if (!known) {
    Log::Error("LocalNotifications: no channel \"{}\"; the notification is not scheduled", channel);
    return 0;
  }
  if (_scheduled.size() >= MaxScheduled) {
    Log::Error("LocalNotifications: the schedule is full; the notification is not scheduled");
    return 0;
  }
  _scheduled.push_back(ScheduledNotification{_nextId++, channel, notification});
  Changed();
  return _scheduled.back().Id;
}

}  // namespace Engine
