/*
 * Supplies the default range test shared by targets: Covers feeds the object's position and range
 * to the kind's own CheckInRange.
 */
#include "input/DragDropTarget.h"

#include "input/DragDropObject.h"
#include "platform/scene/SceneNode.h"

bool DragDropTarget::Covers(DragDropObject& dragDropObject) {
  return CheckInRange(dragDropObject.AnchoredPosition(), dragDropObject.DropRange());
}

bool DragDropTarget::InRectRange(Engine::Vector2 min, Engine::Vector2 max, Engine::Vector2 position,
                                 float objectRange) const {
  if (!Node().ActiveInHierarchy()) return false;
  // With min.x 80 and range 10, x = 70 still touches and 69 does not.
  if (position.x + objectRange < min.x || position.y + objectRange < min.y) return false;
  if (position.x - objectRange > max.x || position.y - objectRange > max.y) return false;
  return true;
}
