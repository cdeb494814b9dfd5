// The gesture conditions of the level graphs.
#include "logic/DragHoverCondition.h"

namespace Vexalo {

// ---- DragHoverCondition -----------------------------------------------------------------------------------

DragHoverCondition::~DragHoverCondition() { Unsubscribe(); }

std::string DragHoverCondition::Description() const {
  return Engine::Describe("{0} hover {1}event", DragHoverObject.Display(), Read(Release) ? "release " : "");
}

// Leftovers of an earlier enable go first, so one enable never listens twice. Release is read here
// only to choose the event; changing it later has no effect until the next enable.
void DragHoverCondition::OnEnable() {
  Unsubscribe();
  _triggered = false;
  _subscribed = Read(DragHoverObject);
  if (!_subscribed) return;
  if (Read(Release))
    _subscribed->OnRelease.Add(this, &DragHoverCondition::Triggered);
  else
    _subscribed->OnHover.Add(this, &DragHoverCondition::Triggered);
}

void DragHoverCondition::OnDisable() {
  Unsubscribe();
  _triggered = false;
}

// Both events are cleared because the choice made at enable is not stored, and Release may read
// differently by now.
void DragHoverCondition::Unsubscribe() {
  if (_subscribed) {
    _subscribed->OnHover.Remove(this, &DragHoverCondition::Triggered);
    _subscribed->OnRelease.Remove(this, &DragHoverCondition::Triggered);
  }
  _subscribed = nullptr;
}

// Latches the first event and stops listening; OnCheck then stays true until the next disable or
// enable.
void DragHoverCondition::Triggered() {
  _triggered = true;
  Unsubscribe();
}

bool DragHoverCondition::OnCheck() { return _triggered; }

}  // namespace Vexalo
