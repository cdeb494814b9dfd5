#include "logic/DragDropCondition.h"

namespace Vexalo {

using Engine::Describe;

std::string DragDropCondition::Description() const { return Describe("{0} event", DragDropObject.Display()); }

void DragDropCondition::OnEnable() {
  _subscription.Disconnect();
  if (::DragDropObject* object = Read(DragDropObject).Get())
    _subscription = object->DroppedOnTarget.Add(this, &DragDropCondition::Dropped);
}

void DragDropCondition::OnDisable() { _subscription.Disconnect(); }

void DragDropCondition::Dropped(::DragDropObject& dragObject, DragDropTarget& dragTarget) {
  // The event always names the accepting target; a drop without one never reaches this handler.
  (void)dragObject;
  (void)dragTarget;
  _triggered = true;
  if (!Read(ResetTrigger)) _subscription.Disconnect();
}

bool DragDropCondition::OnCheck() {
  if (!_triggered) return false;
  if (Read(ResetTrigger)) _triggered = false;
  return true;
}

}  // namespace Vexalo
