/*
 * Records game events as lines of JSON in a local file and reads remote configuration values from
 * a file on disk. Two services each turn an event into an ordered JSON object and hand it to a
 * journal, which they hold by shared pointer. The journal adds the time, opens the file at the
 * first event and cuts off partial lines. GameAnalyticsService drops events until Initialize has
 * been called, while EventAnalyticsService needs no such call. Journal errors are logged and not
 * returned to the caller.
 */
#include "platform/services/Analytics.h"

#include "platform/scene/Log.h"
#include "platform/storage/BrowserStorage.h"

#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

std::string IsoTime(std::chrono::system_clock::time_point time) {
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  long long fraction = millis % 1000;
  // Division rounds towards zero, so times before 1970 need a correction: -1 ms gives second 0 and
  // fraction -1, which becomes second -1 and fraction 999, printed as 23:59:59.999.
  if (fraction < 0) {
    fraction += 1000;
    --seconds;
  }
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return fmt::format("{}.{:03}Z", text, fraction);
}

// Texts may come from content or the player's device: invalid UTF-8 is replaced, never thrown about.
std::string Dump(const nlohmann::ordered_json& line) {
  // An indent of -1 keeps the object on one line, and line breaks inside texts are escaped, so a
  // newline in the file can only be the end of a record.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

// ---- Journal ----

AnalyticsJournal::AnalyticsJournal(std::filesystem::path dataFolder, AnalyticsClock clock)
    : _path(std::move(dataFolder) / FileName), _clock(std::move(clock)) {
  // Append calls the clock without testing it, so an empty one is replaced by the system time.
  if (!_clock) _clock = [] { return std::chrono::system_clock::now(); };
}

AnalyticsJournal::~AnalyticsJournal() {
  if (_fd >= 0) ::close(_fd);
}

void AnalyticsJournal::Report(std::string_view doing) {
  // Reads errno, so it has to be called before anything else can change that. Only the first
  // failure is logged, which keeps a lasting fault from flooding the log.
  if (!_reported) Log::Error("Analytics: cannot {} {}: {}", doing, _path.string(), std::strerror(errno));
  _reported = true;
}

void AnalyticsJournal::Open() {
  // Appending mode puts each write at the end of the file wherever the offset stands; read access
  // is needed for the repair below.
  const int fd = ::open(_path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return Report("open");
  // Drop a partial last line left by a write that never finished: read back from the end to the
  // last newline and cut the file there.
  const off_t size = ::lseek(fd, 0, SEEK_END);
  off_t keep = size;
  char chunk[512];
  // Steps back 512 bytes at a time. In a 700-byte file whose last newline is at offset 100, the
  // first pass reads 188 to 700 and finds none, the second reads 0 to 188 and sets keep to 101. If
  // the file ends in a newline, keep equals size and nothing is cut.
  while (keep > 0) {
    const off_t from = std::max<off_t>(0, keep - static_cast<off_t>(sizeof chunk));
    const ssize_t got = ::pread(fd, chunk, static_cast<std::size_t>(keep - from), from);
    if (got <= 0) break;
    const char* newline = static_cast<const char*>(::memrchr(chunk, '\n', static_cast<std::size_t>(got)));
    if (newline != nullptr) {
      keep = from + (newline - chunk) + 1;
      break;
    }
    keep = from;
  }
  if (keep < size) {
    if (::ftruncate(fd, keep) != 0) {
      // Reported before the close, which could overwrite errno. _fd stays negative, so the next
      // Append tries to open the file again.
      Report("repair the torn last line of");
      ::close(fd);
      return;
    }
    Log::Error("Analytics: {} ended in a partial line ({} bytes, from a write that never finished); it is removed",
               _path.string(), size - keep);
  }
  // Set only once the tail has been dealt with, because Append treats an open descriptor as ready
  // for a new line.
  _fd = fd;
}

void AnalyticsJournal::Append(nlohmann::ordered_json line) {
  // Added last, so the time follows the event's own fields in the ordered object.
  line["time"] = IsoTime(_clock());
  if (_fd < 0) Open();
  // The event is lost if the file cannot be opened; the next one tries again.
  if (_fd < 0) return;
  // The newline travels with the text as its final byte, so a line cut short lacks it and Open can
  // recognise the torn tail.
  const std::string text = Dump(line) + "\n";
  // The file ends in a whole line here; a write that stops part way is cut back to it.
  const off_t start = ::lseek(_fd, 0, SEEK_END);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(_fd, text.data() + done, text.size() - done);
    // A signal interrupted the call before any byte was written, so the same bytes are sent again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write that returns zero does not set errno; this gives Report a meaningful cause.
      if (written == 0) errno = ENOSPC;
      Report("write");
      // With done at 0 nothing reached the file and there is nothing to cut back.
      if (done > 0 && start >= 0 && ::ftruncate(_fd, start) != 0) {
        // The torn tail stays; the next open removes it.
        ::close(_fd);
        _fd = -1;
      }
      return;
    }
    done += static_cast<std::size_t>(written);
  }
  // In the browser the line is in the page's memory until the folder is written back; the page
  // folds a burst of lines into one or two write-backs.
  CommitToBrowserStorage();
}

// ---- Game analytics ----

GameAnalyticsService::GameAnalyticsService(std::shared_ptr<AnalyticsJournal> journal,
                                           std::optional<std::filesystem::path> remoteConfig)
    : _journal(std::move(journal)), _remoteConfigFile(std::move(remoteConfig)) {}

void GameAnalyticsService::Initialize() {
  if (_initialized) return;
  // Set before the event is raised, so that a handler can already send analytics events.
  _initialized = true;
  Log::Info("GameAnalytics: initialised");
  if (_remoteConfigFile && ReadRemoteConfig(*_remoteConfigFile)) {
    _remoteConfigsReady = true;
    OnRemoteConfigsUpdated.Raise();
  }
}

bool GameAnalyticsService::Accepts(std::string_view what) {
  // Without a journal, events are refused silently; only a missing Initialize is logged.
  if (_initialized) return _journal != nullptr;
  Log::Error("GameAnalytics: {} event sent before the service was initialised; dropped", what);
  return false;
}

void GameAnalyticsService::AddProgressionEvent(ProgressionStatus status, std::string_view progression) {
  if (!Accepts("progression")) return;
  nlohmann::ordered_json line;
  line["service"] = "GameAnalytics";
  line["kind"] = "progression";
  line["name"] = progression;
  // The JSON library reads a list of name and value pairs as an object, here {"status":"Start"}.
  line["parameters"] = {{"status", Name(status)}};
  _journal->Append(std::move(line));
}

void GameAnalyticsService::AddDesignEvent(std::string_view eventId) {
  if (!Accepts("design")) return;
  nlohmann::ordered_json line;
  line["service"] = "GameAnalytics";
  line["kind"] = "design";
  line["id"] = eventId;
  // An unset JSON value would be written as null; this keeps parameters an object, as in the other
  // events.
  line["parameters"] = nlohmann::ordered_json::object();
  _journal->Append(std::move(line));
}

void GameAnalyticsService::AddAdEvent(AdAction action, AdType type, std::string_view network,
                                      std::string_view placement) {
  if (!Accepts("ad")) return;
  nlohmann::ordered_json line;
  line["service"] = "GameAnalytics";
  line["kind"] = "ad";
  nlohmann::ordered_json parameters;
  parameters["action"] = Name(action);
  parameters["adType"] = Name(type);
  parameters["network"] = network;
  parameters["placement"] = placement;
  line["parameters"] = std::move(parameters);
  _journal->Append(std::move(line));
}

std::string GameAnalyticsService::GetRemoteConfigsValueAsString(std::string_view key,
                                                                std::string_view defaultValue) const {
  const auto it = _remoteConfigs.find(key);
  return it != _remoteConfigs.end() ? it->second : std::string(defaultValue);
}

bool GameAnalyticsService::ReadRemoteConfig(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    Log::Error("Remote configuration {}: cannot read the file: {}", name, ec.message());
    return false;
  }
  // Checked before reading, so an oversized file is not loaded into memory.
  if (size > MaxRemoteConfigBytes) {
    Log::Error("Remote configuration {}: the file is larger than {} bytes", name, MaxRemoteConfigBytes);
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Catches a file that could not be opened: its stream has failed without reaching the end. An
  // empty file passes here and is refused as invalid JSON below.
  if (!in && !in.eof()) {
    Log::Error("Remote configuration {}: cannot read the file", name);
    return false;
  }
  const auto document = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) {
    Log::Error("Remote configuration {}: not valid JSON", name);
    return false;
  }
  if (!document.is_object()) {
    Log::Error("Remote configuration {}: expected an object of key to value", name);
    return false;
  }
  // Filled on the side and moved in at the end, so a file refused above leaves the earlier values
  // untouched.
  std::map<std::string, std::string, std::less<>> values;
  for (const auto& [key, value] : document.items()) {
    // Texts are stored without quotes, numbers and booleans as their JSON text, so 5 becomes "5".
    // Null, arrays and objects are logged and skipped without refusing the rest.
    if (value.is_string())
      values[key] = value.get<std::string>();
    else if (value.is_number() || value.is_boolean())
      values[key] = value.dump();
    else
      Log::Error("Remote configuration {}: /{}: expected a text, number or boolean; ignored", name, key);
  }
  _remoteConfigs = std::move(values);
  return true;
}

std::string_view GameAnalyticsService::Name(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  // Reached only for a value outside the enumerators; the two functions below end in a fallback
  // for the same reason.
  return "Start";
}

std::string_view GameAnalyticsService::Name(AdAction action) {
  switch (action) {
    case AdAction::Clicked:
      return "Clicked";
    case AdAction::Show:
      return "Show";
    case AdAction::FailedShow:
      return "FailedShow";
    case AdAction::RewardReceived:
      return "RewardReceived";
  }
  return "Show";
}

std::string_view GameAnalyticsService::Name(AdType type) {
  switch (type) {
    case AdType::Video:
      return "Video";
    case AdType::RewardedVideo:
      return "RewardedVideo";
    case AdType::Playable:
      return "Playable";
    case AdType::Interstitial:
      return "Interstitial";
    case AdType::OfferWall:
      return "OfferWall";
    case AdType::Banner:
      return "Banner";
  }
  return "Video";
}

// ---- Event analytics ----

EventAnalyticsService::EventAnalyticsService(std::shared_ptr<AnalyticsJournal> journal)
    : _journal(std::move(journal)) {}

void EventAnalyticsService::LogEvent(std::string_view name, const Parameters& parameters) {
  if (!_journal) return;
  nlohmann::ordered_json line;
  line["service"] = "EventAnalytics";
  line["kind"] = "event";
  line["name"] = name;
  // Starts as an object so that an event without parameters is written with {} and not null.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  // Visiting the variant stores each value in its own type, so a number stays a number in the
  // file. The key is captured under a new name because C++17 lambdas cannot capture a structured
  // binding directly.
  for (const auto& [key, value] : parameters)
    std::visit([&values, &key = key](const auto& v) { values[key] = v; }, value);
  line["parameters"] = std::move(values);
  _journal->Append(std::move(line));
}

}  // namespace Engine
