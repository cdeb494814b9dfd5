// ILocationScreen: what the location panel asks of the screen it instantiates from a location's
// template (the component on the template's root): to show that location.
#pragma once

#include "map/Location.h"
#include "platform/ui/Camera.h"

namespace Vexalo {

class ILocationScreen {
 public:
  virtual ~ILocationScreen() = default;
  /// Shows `location` as built so far, its canvas rendered with `camera` (may be null);
  /// `isNextLocationAvailable` says whether finishing it leads on to another location.
  virtual void CreateLocation(Engine::Camera* camera, LocationPtr location, bool isNextLocationAvailable) = 0;
};

}  // namespace Vexalo
