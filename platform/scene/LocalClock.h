// The local clock: where dates and times of day come from. The world holds one; tests replace it with
// a ManualClock to set "now".
#pragma once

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

}  // namespace Engine
