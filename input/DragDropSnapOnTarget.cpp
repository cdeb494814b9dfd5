/*
 * Copies a world position, so the object and the snap node may have different parents; rotation is
 * not touched.
 */
#include "input/DragDropSnapOnTarget.h"

#include "platform/ui/UiRect.h"

void DragDropSnapOnTarget::OnDroppedOnTarget(DragDropObject& dragObject, DragDropTarget&) {
  if (!_targetSnapTransformPosition) return;
  Engine::UiRect::Of(dragObject.Node())
      .SetWorldPosition(Engine::UiRect::Of(*_targetSnapTransformPosition).WorldPosition());
}
