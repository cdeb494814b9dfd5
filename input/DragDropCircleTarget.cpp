/*
 * Tests drops by world-space distance and raises ObjectDropped on a hit; an inactive node takes
 * nothing.
 */
#include "input/DragDropCircleTarget.h"

#include "input/DragDropObject.h"
#include "platform/ui/UiRect.h"

bool DragDropCircleTarget::CheckInRange(Engine::Vector2 position, float objectRange) {
  if (!Node().ActiveInHierarchy()) return false;
  const Engine::UiRect& rect = Engine::UiRect::Of(Node());
  const Engine::Vector2 d = rect.WorldPosition().XY() - position;
  // Both ranges grow with the target's scale: 50 and 10 at scale 2 reach 120, compared squared as
  // 14400.
  const float r = (_dropRange + objectRange) * rect.LossyScale().x;
  return d.SqrMagnitude() <= r * r;
}

// Overrides the default, which would pass an anchored position where CheckInRange expects a world
// one.
bool DragDropCircleTarget::Covers(DragDropObject& dragDropObject) {
  return CheckInRange(Engine::UiRect::Of(dragDropObject.Node()).WorldPosition().XY(), dragDropObject.DropRange());
}

bool DragDropCircleTarget::TryDropObject(DragDropObject& dragDropObject) {
  if (!Covers(dragDropObject)) return false;
  InvokeObjectDropped(dragDropObject, *this);
  return true;
}
