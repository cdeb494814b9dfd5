/*
 * Answers an accepted drop by having the world destroy one configured component.
 */
#include "input/DragDropRemoveComponentOnTarget.h"

#include "platform/scene/World.h"

void DragDropRemoveComponentOnTarget::OnDroppedOnTarget(DragDropObject&, DragDropTarget&) {
  if (Engine::Component* component = _componentToRemove.Get()) GetWorld().Destroy(*component);
}
