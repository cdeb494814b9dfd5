/*
 * Reacts to an accepted drop by switching off one image's raycasts.
 */
#include "input/DragDropDisableRaycastOnTarget.h"

void DragDropDisableRaycastOnTarget::OnDroppedOnTarget(DragDropObject&, DragDropTarget&) {
  if (Engine::Image* image = _imageToDisable.Get()) image->SetRaycastTarget(false);
}
