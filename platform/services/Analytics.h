// Analytics: stand-ins for the two outside analytics services, which keep what they are sent in a
// file a developer can read, and the game-analytics service's remote configuration.
//
// Both services append, through one AnalyticsJournal made for the data folder, to `analytics.jsonl`
// in that folder: one JSON object per line, written with a single append and so visible to readers
// (and kept through a crash of the game) as soon as the call returns (in the browser, each line also
// asks the page to write the data folder back to its storage, platform/storage/BrowserStorage.h):
//   {"service":"GameAnalytics","kind":"progression","name":"3","parameters":{"status":"Start"},"time":"…"}
//   {"service":"GameAnalytics","kind":"design","id":"Referrer:GameScreen:MainMenu","parameters":{},"time":"…"}
//   {"service":"GameAnalytics","kind":"ad","parameters":{"action":"RewardReceived","adType":"RewardedVideo",
//    "network":"DefaultRewardedVideo","placement":"Tips"},"time":"…"}
//   {"service":"EventAnalytics","kind":"event","name":"Level Complete","parameters":{"level number":3,…},"time":"…"}
// `time` is UTC, ISO 8601 with milliseconds, read from the clock the journal is given (the game's
// clock, so a run with --now stamps its lines with the time it plays at). Parameters keep the order
// they were given in. A file that cannot be opened or written is reported once in the error log; the
// game goes on without it.
//
// Only whole lines: a write that stops part way (a full disk) is cut back to the end of the last
// whole line, and a file found ending in a partial line (a crash or power cut mid-write) has that
// partial tail removed when it is opened, so the next line never lands glued onto a torn one.
//
// Remote configuration is read from a JSON file (the command line's --remote-config) when the
// game-analytics service is initialised: an object whose members are texts, numbers or booleans,
// e.g. {"interstitial": "45", "level_ads": 3}. Once it has been read, OnRemoteConfigsUpdated is
// raised (on the thread that initialised the service). A missing, oversized or malformed file is
// reported in the error log, no value is taken from it and no notification is raised; without a file
// nothing is raised either.
//
// The world holds each as a system: World::GetSystem<GameAnalyticsService>() and
// World::GetSystem<EventAnalyticsService>(). Main thread.
#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/World.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Where the analytics services' time stamps come from.
using AnalyticsClock = std::function<std::chrono::system_clock::time_point()>;

/// The JSON Lines file both services append to. Shared by them; opened on the first line.
class AnalyticsJournal {
 public:
  static constexpr std::string_view FileName = "analytics.jsonl";

  explicit AnalyticsJournal(std::filesystem::path dataFolder, AnalyticsClock clock = {});
  ~AnalyticsJournal();
  AnalyticsJournal(const AnalyticsJournal&) = delete;
  AnalyticsJournal& operator=(const AnalyticsJournal&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  /// Adds "time" to `line` and appends it as one line.
  void Append(nlohmann::ordered_json line);

 private:
  std::filesystem::path _path;
  AnalyticsClock _clock;
  void Open();
  void Report(std::string_view doing);

  int _fd = -1;
  bool _reported = false;
};

/// The game-analytics service: progression, design and advert events, and remote configuration.
class GameAnalyticsService final : public WorldSystem {
 public:
  enum class ProgressionStatus { Start, Complete, Fail };
  enum class AdAction { Clicked, Show, FailedShow, RewardReceived };
  enum class AdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

  /// The largest remote-configuration file that is read.
  static constexpr std::uintmax_t MaxRemoteConfigBytes = 1 << 20;

  /// `remoteConfig`: the file of remote configuration values, if any.
  GameAnalyticsService(std::shared_ptr<AnalyticsJournal> journal, std::optional<std::filesystem::path> remoteConfig);

  /// Starts the service and reads the remote configuration (see the top of this file). Events sent
  /// before it are dropped with an error, as the real service drops them. A second call does nothing.
  void Initialize();
  bool IsInitialized() const { return _initialized; }

  void AddProgressionEvent(ProgressionStatus status, std::string_view progression);
  /// `eventId`: colon-separated parts, e.g. "Referrer:GameScreen:MainMenu".
  void AddDesignEvent(std::string_view eventId);
  void AddAdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement);

  /// True once a remote-configuration file has been read.
  bool IsRemoteConfigsReady() const { return _remoteConfigsReady; }
  /// The remote value of `key` as text (numbers as written in the file, booleans "true"/"false"),
  /// or `defaultValue` when there is none.
  std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) const;
  /// Raised once the remote configuration has been read.
  Event<> OnRemoteConfigsUpdated;

  static std::string_view Name(ProgressionStatus status);
  static std::string_view Name(AdAction action);
  static std::string_view Name(AdType type);

 private:
  bool Accepts(std::string_view what);
  // Reads the file; false (after logging why) when nothing could be taken from it.
  bool ReadRemoteConfig(const std::filesystem::path& file);

  std::shared_ptr<AnalyticsJournal> _journal;
  std::optional<std::filesystem::path> _remoteConfigFile;
  bool _initialized = false;
  bool _remoteConfigsReady = false;
  std::map<std::string, std::string, std::less<>> _remoteConfigs;
};

/// The second analytics service: named events with named values.
class EventAnalyticsService final : public WorldSystem {
 public:
  using Value = std::variant<std::string, std::int64_t>;
  /// Named values, in the order they are reported.
  using Parameters = std::vector<std::pair<std::string, Value>>;

  explicit EventAnalyticsService(std::shared_ptr<AnalyticsJournal> journal);

  void LogEvent(std::string_view name, const Parameters& parameters);

 private:
  std::shared_ptr<AnalyticsJournal> _journal;
};

}  // namespace Engine
