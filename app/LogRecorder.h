// LogRecorder: keeps the log lines written while it exists, for a script's expect-log, and passes
// every line on to the console as usual. Lines may come from any thread (the ad service's worker).
// It keeps the newest MaxLines lines, so a game that logs without end cannot exhaust memory.
#pragma once

#include "platform/scene/Log.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace Vexalo::App {

class LogRecorder {
 public:
  static constexpr std::size_t MaxLines = 100000;

  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  /// True when some kept line (information or error) contains `text`.
  bool AnyContains(std::string_view text) const;
  /// How many lines are kept, and the newest one ("" when none).
  std::size_t Count() const;
  std::string Newest() const;

 private:
  // Shared with the sink, which a writer on another thread may still be calling while this closes.
  struct Lines {
    std::mutex Mutex;
    std::deque<std::string> Kept;
  };
  std::shared_ptr<Lines> _lines = std::make_shared<Lines>();
  int _sink;
};

}  // namespace Vexalo::App
