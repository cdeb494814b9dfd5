/*
 * Drives a map button's look through engine references that may be empty, so each part is updated
 * only if it is present. The lock state is not kept here: IsLocked asks for the save file on each
 * call, while Locked, Unlocked and Unlock only change what is shown.
 */
#include "map/LocationButton.h"

#include "persistence/Serializer.h"

namespace Vexalo {

// A button without a location counts as locked, and that test comes first because the file name is
// read from the location.
bool LocationButton::IsLocked() const { return !_location || !Serializer::IsFileExist(_location->Id()); }

void LocationButton::SetPadlock(bool shown) {
  if (Engine::SceneNode* padlock = _lockImage.Get()) padlock->SetActive(shown);
}

void LocationButton::SetTrigger(std::string_view trigger) {
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

void LocationButton::Locked() {
  SetPadlock(true);
  SetTrigger(LockTrigger);
  if (LocationPath* path = _locationPath.Get()) path->SetFill(0.0f);
}

void LocationButton::Unlocked() {
  SetPadlock(false);
  SetTrigger(UnlockTrigger);
  if (LocationPath* path = _locationPath.Get()) path->SetFill(1.0f);
}

Engine::RoutineHandle LocationButton::Unlock() { return StartRoutine(UnlockRoutine()); }

Engine::Routine LocationButton::UnlockRoutine() {
  co_await Engine::WaitSeconds(1.0);
  LocationPath* path = _locationPath.Get();
  if (path == nullptr) co_return;
  // Waiting on the path's own routine keeps the padlock in place until the fill has ended,
  // whatever its duration.
  co_await Engine::WaitFor(path->Fill());
  co_await Engine::WaitSeconds(0.3);
  SetTrigger(OpenTrigger);
  SetPadlock(false);
  co_await Engine::WaitSeconds(1.5);
  co_await Engine::WaitSeconds(1.0);
}

}  // namespace Vexalo
