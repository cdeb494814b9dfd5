/*
 * Accepts a dropped object by a distance test in world space and reports an accepted one through
 * InvokeObjectDropped.
 */
#include "input/DragDropCircleTarget.h"

#include "input/DragDropObject.h"
#include "platform/ui/UiRect.h"

bool DragDropCircleTarget::CheckInRange(Engine::Vector2 position, float objectRange) {
  if (!Node().ActiveInHierarchy()) return false;
  const Engine::UiRect& rect = Engine::UiRect::Of(Node());
  const Engine::Vector2 d = rect.WorldPosition().XY() - position;
  // Ranges 50 and 30 at scale 2 give r = 160; comparing squares (25600) spares the square root.
  const float r = (_dropRange + objectRange) * rect.LossyScale().x;
  return d.SqrMagnitude() <= r * r;
}

bool DragDropCircleTarget::TryDropObject(DragDropObject& dragDropObject) {
  const Engine::Vector2 position = Engine::UiRect::Of(dragDropObject.Node()).WorldPosition().XY();
  if (!CheckInRange(position, dragDropObject.DropRange())) return false;
  InvokeObjectDropped(dragDropObject, *this);
  return true;
}
