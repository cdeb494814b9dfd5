// LocationButton: a location's button on the map. It is locked exactly while the location has no
// save file (the first purchase there writes it). Locked shows the padlock, sets the animator's
// "Lock" trigger and empties the path; Unlocked hides the padlock, sets "Unlock" and fills the path.
//
// The unlock animation: with a path, wait 1 s, fill the path, wait 0.3 s, set "Open", hide the
// padlock, wait 1.5 s, wait 1 s. Without a path (a location no path leads to), wait 1 s and leave the
// padlock and the animator as they are. Waits are game time.
#pragma once

#include "map/ILocationButton.h"
#include "map/LocationPath.h"
#include "platform/scene/Component.h"
#include "platform/ui/Animator.h"

namespace Vexalo {

class LocationButton final : public Engine::Component, public ILocationButton {
 public:
  /// The triggers the button sets on its animator.
  static constexpr std::string_view LockTrigger = "Lock", OpenTrigger = "Open", UnlockTrigger = "Unlock";
  static constexpr std::string_view Triggers[] = {LockTrigger, OpenTrigger, UnlockTrigger};

  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(std::shared_ptr<const Vexalo::Location> location, Engine::Ref<Engine::SceneNode> lockImage,
                 Engine::Ref<LocationPath> locationPath, Engine::Ref<Engine::Animator> animator) {
    _location = std::move(location);
    _lockImage = lockImage;
    _locationPath = locationPath;
    _animator = animator;
  }

  std::shared_ptr<const Vexalo::Location> Location() const override { return _location; }
  void SetLocation(std::shared_ptr<const Vexalo::Location> location) override { _location = std::move(location); }
  bool IsLocked() const override;
  void Locked() override;
  void Unlocked() override;
  Engine::RoutineHandle Unlock() override;

 private:
  friend struct MapTypes;
  Engine::Routine UnlockRoutine();
  void SetPadlock(bool shown);
  void SetTrigger(std::string_view trigger);

  std::shared_ptr<const Vexalo::Location> _location;
  Engine::Ref<Engine::SceneNode> _lockImage;
  Engine::Ref<LocationPath> _locationPath;
  Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Vexalo
