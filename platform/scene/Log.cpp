/*
 * Every log line goes through one write path, which hands it to the installed sinks under a
 * process-wide lock and then decides whether the console also gets it. A capture is such a sink:
 * it is installed on construction, appends to a buffer it shares with its callback, and is removed
 * on destruction. Sinks run while the registry lock is held, so a sink must not log or add or
 * remove sinks itself.
 */
#include "platform/scene/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

struct SinkEntry {
  int Id;
  Log::Sink Fn;
  bool PassToConsole;
};

struct Registry {
  std::mutex Mutex;
  std::vector<SinkEntry> Sinks;
  int NextId = 1;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  auto& registry = TheRegistry();
  std::lock_guard lock(registry.Mutex);
  LogLine line{level, std::string(text)};
  // With no sinks this starts true. Otherwise one pass-through sink is enough to turn it on: a
  // quiet and a pass-through capture together still print.
  bool console = registry.Sinks.empty();
  for (auto it = registry.Sinks.rbegin(); it != registry.Sinks.rend(); ++it) {
    it->Fn(line);
    console = console || it->PassToConsole;
  }
  if (console) {
    std::FILE* out = level == LogLevel::Error ? stderr : stdout;
    // A string_view need not end in a null character, so the length is passed as the precision.
    std::fprintf(out, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(text.size()),
                 text.data());
    std::fflush(out);
  }
}

int Log::AddSink(Sink sink, bool passToConsole) {
  auto& registry = TheRegistry();
  std::lock_guard lock(registry.Mutex);
  int id = registry.NextId++;
  registry.Sinks.push_back({id, std::move(sink), passToConsole});
  return id;
}

void Log::RemoveSink(int id) {
  auto& registry = TheRegistry();
  std::lock_guard lock(registry.Mutex);
  // Ids are never reused, so removing an unknown or already removed id changes nothing.
  std::erase_if(registry.Sinks, [id](const SinkEntry& e) { return e.Id == id; });
}

// Has its own mutex, so reading captured lines does not take the registry lock.
struct LogCapture::State {
  mutable std::mutex Mutex;
  std::vector<LogLine> Lines;
};

LogCapture::LogCapture(Console console) : _state(std::make_shared<State>()) {
  _id = Log::AddSink(
      [state = _state](const LogLine& line) {
        std::lock_guard lock(state->Mutex);
        state->Lines.push_back(line);
      },
      console == Console::PassThrough);
}

LogCapture::~LogCapture() { Log::RemoveSink(_id); }

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(_state->Mutex);
  return _state->Lines;
}

static std::vector<std::string> TextsOf(const std::vector<LogLine>& lines, LogLevel level) {
  std::vector<std::string> texts;
  for (const auto& line : lines)
    if (line.Level == level) texts.push_back(line.Text);
  return texts;
}

std::vector<std::string> LogCapture::Errors() const { return TextsOf(Lines(), LogLevel::Error); }
std::vector<std::string> LogCapture::Infos() const { return TextsOf(Lines(), LogLevel::Info); }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  auto lines = Lines();
  return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) { return l.Level == level && l.Text == text; });
}

void LogCapture::Clear() {
  std::lock_guard lock(_state->Mutex);
  _state->Lines.clear();
}

}  // namespace Engine
