// The engine's information and error log.
//
// The log is the one process-wide facility of the engine layer: components, plain objects and the
// ad service's worker thread all write to it, and the frame loop has nothing to pass around for it.
// Lines go to every installed sink, newest first; with no sink installed they go to standard output
// (information) and standard error (errors). Thread-safe.
//
// Tests install a LogCapture to read what was written and keep expected errors off the console.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel Level;
  std::string Text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Info(std::string_view text);
  static void Error(std::string_view text);

  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Info(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }

  /// Installs a sink; returns an id for RemoveSink. While any sink is installed the console is quiet
  /// unless a sink asks to pass lines on (see LogCapture).
  static int AddSink(Sink sink, bool passToConsole);
  static void RemoveSink(int id);

 private:
  static void Write(LogLevel level, std::string_view text);
};

/// Records every line written while it exists. By default it keeps them off the console.
class LogCapture {
 public:
  enum class Console { Quiet, PassThrough };
  explicit LogCapture(Console console = Console::Quiet);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  std::vector<std::string> Errors() const;
  std::vector<std::string> Infos() const;
  /// True when some line of that level is exactly `text`.
  bool Contains(LogLevel level, std::string_view text) const;
  void Clear();

 private:
  struct State;
  std::shared_ptr<State> _state;
  int _id;
};

}  // namespace Engine
