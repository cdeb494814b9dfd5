/*
 * Compares a swipe object's portion with a threshold, reading the parameters afresh at each check.
 */
#include "logic/SwipeCondition.h"

namespace Vexalo {

std::string SwipeCondition::Description() const {
  return Engine::Describe("{0} swiped {1} {2}", SwipeObject.Display(), Read(Less) ? "<" : ">", PartRequired.Display());
}

bool SwipeCondition::OnCheck() {
  const ::SwipeObjectBase* object = Read(SwipeObject).Get();
  if (object == nullptr) return false;
  const std::optional<float> part = object->DragPorition();
  if (!part) return false;
  // A portion of exactly 0.5 against a PartRequired of 0.5 is false with either setting of Less.
  return Read(Less) ? *part < Read(PartRequired) : *part > Read(PartRequired);
}

}  // namespace Vexalo
