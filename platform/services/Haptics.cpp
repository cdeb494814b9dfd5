/*
 * Logs haptic effects by name and gives each world one Haptics system, created on first use.
 */
#include "platform/services/Haptics.h"

#include "platform/scene/Log.h"

namespace Engine {

std::string_view HapticTypeName(HapticType type) {
  switch (type) {
    case HapticType::Selection:
      return "Selection";
    case HapticType::Success:
      return "Success";
    case HapticType::Warning:
      return "Warning";
    case HapticType::Failure:
      return "Failure";
    case HapticType::LightImpact:
      return "LightImpact";
    case HapticType::MediumImpact:
      return "MediumImpact";
    case HapticType::HeavyImpact:
      return "HeavyImpact";
    case HapticType::None:
      return "None";
  }
  // Reached only by a value outside the enum.
  return "";
}

void Haptics::Play(HapticType type) {
  // Returns before logging, so None leaves no trace in the log.
  if (type == HapticType::None) return;
  Log::Info("Haptic: {}", HapticTypeName(type));
}

Haptics& Haptics::Of(World& world) {
  // An implementation installed earlier is found here first and used instead of the default.
  if (Haptics* haptics = world.GetSystem<Haptics>()) return *haptics;
  return world.AddSystem<Haptics>();
}

}  // namespace Engine
