// The local clock: where dates and times of day come from. The world holds one; tests replace it with
// a ManualClock to set "now".
#pragma once

#include "platform/scene/Time.h"

#include <chrono>

namespace Engine {

class LocalClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  virtual ~LocalClock() = default;
  /// The current moment.
  virtual TimePoint Now() const = 0;
};

/// The device's clock.
class SystemClock final : public LocalClock {
 public:
  TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

/// A clock that says what it is told; for tests.
class ManualClock final : public LocalClock {
 public:
  explicit ManualClock(TimePoint now = {}) : _now(now) {}
  TimePoint Now() const override { return _now; }
  void Set(TimePoint now) { _now = now; }
  void Advance(std::chrono::system_clock::duration by) { _now += by; }

 private:
  TimePoint _now;
};

/// A clock that starts at a chosen moment and then runs with a world's unscaled time, so a scripted
/// run sees the same dates every time. `time` must outlive the clock (the world holds both).
class StartedClock final : public LocalClock {
 public:
  StartedClock(TimePoint start, const Time& time) : _start(start), _time(&time) {}
  TimePoint Now() const override {
    return _start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::duration<double>(_time->UnscaledTime()));
  }

 private:
  TimePoint _start;
  const Time* _time;
};

}  // namespace Engine
