/*
 * Turns a one-shot event of the hover object into state that OnCheck can poll: the handler sets
 * the latch, and enabling or disabling resets it.
 */
#include "logic/DragHoverCondition.h"

namespace Vexalo {

std::string DragHoverCondition::Description() const {
  return Engine::Describe("{0} hover {1}event", DragHoverObject.Display(), Read(Release) ? "release " : "");
}

void DragHoverCondition::OnEnable() {
  _subscription.Disconnect();
  _triggered = false;
  ::DragHoverObject* object = Read(DragHoverObject).Get();
  if (object == nullptr) return;
  // The event is chosen once here, so changing Release while enabled counts only from the next
  // enable.
  if (Read(Release))
    _subscription = object->OnRelease.Add(this, &DragHoverCondition::Triggered);
  else
    _subscription = object->OnHover.Add(this, &DragHoverCondition::Triggered);
}

void DragHoverCondition::OnDisable() {
  _subscription.Disconnect();
  _triggered = false;
}

void DragHoverCondition::Triggered() {
  _triggered = true;
  _subscription.Disconnect();
}

bool DragHoverCondition::OnCheck() { return _triggered; }

}  // namespace Vexalo
