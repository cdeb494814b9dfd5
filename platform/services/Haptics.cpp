/*
 * Turns an effect type into a log line and, in an Emscripten build, into a vibration request to
 * the page. Play drops None, logs the text from HapticTypeName and passes the steps from
 * VibrationPattern on to the browser. Both lookups are switches with a fallback return behind
 * them, which catches values outside the enum.
 */
#include "platform/services/Haptics.h"

#include "platform/scene/Log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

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
  return "";
}

// The arrays are static, so the returned span stays valid after the call; plain local arrays would
// leave it dangling.
std::span<const int> VibrationPattern(HapticType type) {
  static constexpr int Selection[] = {8};
  static constexpr int Light[] = {12};
  static constexpr int Medium[] = {20};
  static constexpr int Heavy[] = {35};
  static constexpr int Success[] = {15, 60, 25};
  static constexpr int Warning[] = {30, 90, 30};
  static constexpr int Failure[] = {40, 60, 40, 60, 40};
  switch (type) {
    case HapticType::Selection:
      return Selection;
    case HapticType::LightImpact:
      return Light;
    case HapticType::MediumImpact:
      return Medium;
    case HapticType::HeavyImpact:
      return Heavy;
    case HapticType::Success:
      return Success;
    case HapticType::Warning:
      return Warning;
    case HapticType::Failure:
      return Failure;
    case HapticType::None:
      break;
  }
  return {};
}

void Haptics::Play(HapticType type) {
  if (type == HapticType::None) return;
  Log::Info("Haptic: {}", HapticTypeName(type));
#if defined(__EMSCRIPTEN__)
  // The page's vibration call lives on the main thread; patterns have at most five steps. The
  // JavaScript names its arguments $0, $1, ... and compares with == (clang-format would split ===).
  const std::span<const int> pattern = VibrationPattern(type);
  // Pads the pattern with zeros to five arguments: Success becomes 15, 60, 25, 0, 0 with size 3,
  // and slice(0, 3) cuts the padding off again. A sixth step would be lost.
  const auto step = [&](std::size_t i) { return i < pattern.size() ? pattern[i] : 0; };
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"
  // The steps travel as plain integers, so the queued call needs no memory of this thread.
  MAIN_THREAD_ASYNC_EM_ASM(
      {
        if (typeof navigator == 'undefined' || typeof navigator.vibrate != 'function') return;
        navigator.vibrate([ $0, $1, $2, $3, $4 ].slice(0, $5));
      },
      step(0), step(1), step(2), step(3), step(4), static_cast<int>(pattern.size()));
#pragma clang diagnostic pop
#endif
}

Haptics& Haptics::Of(World& world) {
  if (Haptics* haptics = world.GetSystem<Haptics>()) return *haptics;
  return world.AddSystem<Haptics>();
}

}  // namespace Engine
