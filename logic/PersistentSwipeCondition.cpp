/*
 * Polls the swipe control and compares its position with a threshold, reading the parameters
 * afresh at each check.
 */
#include "logic/PersistentSwipeCondition.h"

namespace Vexalo {

std::string PersistentSwipeCondition::Description() const {
  return Engine::Describe("{0} swiped {1} {2}", SwipeObject.Display(), Read(Less) ? "<" : ">", PartRequired.Display());
}

bool PersistentSwipeCondition::OnCheck() {
  const ::PersistentSwipe* control = Read(SwipeObject).Get();
  // A missing control fails in both directions, with Less or without.
  if (control == nullptr) return false;
  const float part = control->SwipePart();
  return Read(Less) ? part < Read(PartRequired) : part > Read(PartRequired);
}

}  // namespace Vexalo
