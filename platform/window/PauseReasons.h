// PauseReasons: why the game is paused, kept as a set. The game is paused while any reason holds:
// the window is minimised, or it is hidden (a desktop window unmapped, the browser's page in a tab
// behind another or in a minimised browser). It pauses when the first reason comes and resumes when
// the last one goes, so a minimise that also hides the window pauses once, and showing a window that
// is still minimised does not resume it. A reason reported twice, or cleared when it does not hold
// (a restore after a maximise), changes nothing.
#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

class PauseReasons {
 public:
  enum class Reason : std::uint8_t { Minimised = 1, Hidden = 2 };

  /// Sets (`holds`) or clears `reason`. Returns the change of the paused state: true when the game
  /// is to pause now, false when it is to resume now, nothing when it stays as it was.
  std::optional<bool> Set(Reason reason, bool holds) {
    const bool was = Paused();
    const auto bit = static_cast<std::uint8_t>(reason);
    _reasons = static_cast<std::uint8_t>(holds ? _reasons | bit : _reasons & ~bit);
    if (Paused() == was) return std::nullopt;
    return Paused();
  }
  bool Paused() const { return _reasons != 0; }
  bool Holds(Reason reason) const { return (_reasons & static_cast<std::uint8_t>(reason)) != 0; }

 private:
  std::uint8_t _reasons = 0;
};

}  // namespace Engine
