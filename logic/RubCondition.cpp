/*
 * Turns rub reports into a latch that the graph polls.
 */
#include "logic/RubCondition.h"

namespace Vexalo {

std::string RubCondition::Description() const {
  return Engine::Describe("{0} rubbed > {1}", RubObject.Display(), RubRequired.Display());
}

void RubCondition::OnEnable() {
  // Disconnecting comes first because a null RubObject makes no new connection to replace the old
  // one, which could otherwise still set the latch.
  _subscription.Disconnect();
  _triggered = false;
  if (::RubArea* area = Read(RubObject).Get()) _subscription = area->OnRubbed.Add(this, &RubCondition::Rubbed);
}

void RubCondition::OnDisable() {
  _subscription.Disconnect();
  _triggered = false;
}

void RubCondition::Rubbed(float rubPart) {
  if (rubPart <= Read(RubRequired)) return;
  _triggered = true;
  _subscription.Disconnect();
}

bool RubCondition::OnCheck() { return _triggered; }

}  // namespace Vexalo
