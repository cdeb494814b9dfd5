/*
 * Compares the orientation reported by the world's input with the wanted one, treating a missing
 * report as a match.
 */
#include "logic/ScreenOrientationCondition.h"

#include "platform/scene/World.h"

namespace Vexalo {

using Engine::Describe;

const char* ScreenOrientationCondition::NameOf(Engine::DeviceOrientation orientation) {
  using Engine::DeviceOrientation;
  switch (orientation) {
    case DeviceOrientation::Unknown:
      return "Unknown";
    case DeviceOrientation::Portrait:
      return "Portrait";
    case DeviceOrientation::PortraitUpsideDown:
      return "PortraitUpsideDown";
    case DeviceOrientation::LandscapeLeft:
      return "LandscapeLeft";
    case DeviceOrientation::LandscapeRight:
      return "LandscapeRight";
    case DeviceOrientation::FaceUp:
      return "FaceUp";
    case DeviceOrientation::FaceDown:
      return "FaceDown";
  }
  // Reached for a value that matches no case above.
  return "Unknown";
}

std::string ScreenOrientationCondition::Description() const {
  return Describe("Device orientation is {0}", NameOf(Orientation));
}

// Without an owner or an input the report falls back to Unknown, which passes, so a level is not
// blocked where orientation is unavailable. With Orientation set to Portrait, reports of Portrait
// and Unknown hold and FaceUp fails.
bool ScreenOrientationCondition::OnCheck() {
  const Engine::Component* owner = Owner();
  const Engine::Input* input = owner != nullptr ? Engine::Input::Of(owner->GetWorld()) : nullptr;
  const auto reported = input != nullptr ? input->Orientation() : Engine::DeviceOrientation::Unknown;
  return reported == Engine::DeviceOrientation::Unknown || reported == Orientation;
}

}  // namespace Vexalo
