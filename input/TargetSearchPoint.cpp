/*
 * Listens to the drawer only while enabled and compares each step's raycast point with its own
 * position in x and y, ignoring z.
 */
#include "input/TargetSearchPoint.h"

#include "platform/ui/UiRect.h"

namespace ImageDrawer {

void TargetSearchPoint::OnEnable() {
  // Dropping any earlier connection first keeps one step from raising OnFound twice.
  _subscription.Disconnect();
  if (DirtImageDrawer* drawer = _dirtImageDrawer.Get())
    _subscription = drawer->OnDragged.Add(this, &TargetSearchPoint::Dragged);
}

void TargetSearchPoint::OnDisable() { _subscription.Disconnect(); }

void TargetSearchPoint::Dragged(const Engine::PointerEvent& event) {
  if (!event.PointerCurrentRaycast.IsValid()) return;  // over nothing: no point to compare
  const Engine::Vector2 own = Engine::UiRect::Of(Node()).WorldPosition().XY();
  if (Engine::Vector2::Distance(own, event.PointerCurrentRaycast.WorldPosition.XY()) < _targetDistance) OnFound.Raise();
}

}  // namespace ImageDrawer
