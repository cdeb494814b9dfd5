// The four drop reactions that live on the dropped object's node.
#include "input/DragDropDisableRaycastOnTarget.h"
#include "input/DragDropReleaseOnTarget.h"
#include "input/DragDropRemoveComponentOnTarget.h"
#include "input/DragDropSnapOnTarget.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"

// World positions let the snap node have a different parent; the object's rotation is left alone.
// Without a snap node the object stays where it was released.
void DragDropSnapOnTarget::OnDroppedOnTarget(DragDropObject& dragObject, DragDropTarget&) {
  if (!_targetSnapTransformPosition) return;
  Engine::UiRect::Of(dragObject.Node())
      .SetWorldPosition(Engine::UiRect::Of(*_targetSnapTransformPosition).WorldPosition());
}

// Runs inside DroppedOnTarget, so listeners called later find the object already moved.
void DragDropReleaseOnTarget::OnDroppedOnTarget(DragDropObject& dragObject, DragDropTarget&) { dragObject.Return(); }

void DragDropRemoveComponentOnTarget::OnDroppedOnTarget(DragDropObject&, DragDropTarget&) {
  if (Engine::Component* component = _componentToRemove.Get()) GetWorld().Destroy(*component);
}

// The flag is only switched off here, so further drops change nothing more.
void DragDropDisableRaycastOnTarget::OnDroppedOnTarget(DragDropObject&, DragDropTarget&) {
  if (Engine::Image* image = _imageToDisable.Get()) image->SetRaycastTarget(false);
}
