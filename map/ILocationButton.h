// ILocationButton: a location's button on the map, as the map controller drives it: locked or
// unlocked at rest, and the unlock animation when the player reaches the location.
#pragma once

#include "map/Location.h"
#include "platform/scene/Routine.h"

#include <memory>

namespace Vexalo {

class ILocationButton {
 public:
  virtual ~ILocationButton() = default;

  /// The location the button stands for.
  virtual std::shared_ptr<const Vexalo::Location> Location() const = 0;
  virtual void SetLocation(std::shared_ptr<const Vexalo::Location> location) = 0;
  /// True while the location is still locked.
  virtual bool IsLocked() const = 0;
  /// Shows the button as locked, without animation.
  virtual void Locked() = 0;
  /// Shows the button as unlocked, without animation.
  virtual void Unlocked() = 0;
  /// Starts the unlock animation on the button; the handle ends when it is over.
  virtual Engine::RoutineHandle Unlock() = 0;
};

}  // namespace Vexalo
