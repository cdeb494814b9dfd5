// Haptics: plays a haptic effect of a given type on the device. The desktop has no vibration motor,
// so its haptics write the effect to the information log ("Haptic: Success") instead; a phone build
// maps the types onto the device's effects. Reached through the world (Haptics::Of), so tests and
// other platforms can install their own.
#pragma once

#include "platform/scene/World.h"

#include <string_view>

namespace Engine {

/// The effect types of the haptics package; None plays nothing.
enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

/// "Selection", "LightImpact", ... ("" for a value outside the enum).
std::string_view HapticTypeName(HapticType type);

class Haptics : public WorldSystem {
 public:
  /// Plays the effect (the desktop: logs "Haptic: <type name>"); None does nothing.
  virtual void Play(HapticType type);

  /// The world's haptics, installing the desktop ones when there are none.
  static Haptics& Of(World& world);
};

}  // namespace Engine
