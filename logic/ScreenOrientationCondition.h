// ScreenOrientationCondition: a polling graph condition on how the device is held.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/input/Input.h"

namespace Vexalo {

/// Holds while the platform reports Orientation, and while it reports Unknown whatever Orientation is.
class ScreenOrientationCondition : public Engine::GraphCondition {
 public:
  Engine::DeviceOrientation Orientation = Engine::DeviceOrientation::Unknown;

  /// "Device orientation is {0}" with the orientation's name ("Portrait", "LandscapeLeft", ...).
  std::string Description() const override;
  static const char* NameOf(Engine::DeviceOrientation orientation);

 protected:
  bool OnCheck() override;
};

}  // namespace Vexalo
