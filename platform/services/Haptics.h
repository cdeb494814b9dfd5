// Haptics: plays a haptic effect of a given type on the device. The desktop has no vibration motor,
// so its haptics write the effect to the information log ("Haptic: Success") instead; a phone build
// maps the types onto the device's effects. In the browser the effect is logged too and, where the
// browser can vibrate (navigator.vibrate), played as the effect's VibrationPattern. Reached through the world
// (Haptics::Of), so tests and other platforms can install their own.
#pragma once

#include "platform/scene/World.h"

#include <span>
#include <string_view>

namespace Engine {

/// The effect types of the haptics package; None plays nothing.
enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

/// "Selection", "LightImpact", ... ("" for a value outside the enum).
std::string_view HapticTypeName(HapticType type);

/// The vibration that stands for an effect where only a plain motor is at hand (the browser's
/// navigator.vibrate): milliseconds on, off, on, ...; taps are one short pulse that grows with the
/// impact, outcomes a rhythm (two pulses for success, three for failure). Empty for None and for a
/// value outside the enum.
std::span<const int> VibrationPattern(HapticType type);

class Haptics : public WorldSystem {
 public:
  /// Plays the effect (the desktop: logs "Haptic: <type name>"; the browser also vibrates); None does
  /// nothing.
  virtual void Play(HapticType type);

  /// The world's haptics, installing the desktop ones when there are none.
  static Haptics& Of(World& world);
};

}  // namespace Engine
