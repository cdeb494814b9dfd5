/*
 * Turns drag steps into world-space moves; DragEvent follows the move, so its listeners read the
 * new position.
 */
#include "input/DragRectTransform.h"

#include "platform/ui/RectUtility.h"

namespace Vexalo {

void DragRectTransform::OnBeginDrag(const Engine::PointerEvent&) {
  BeginDragEvent.Raise();
  Node().SetAsLastSibling();
}

void DragRectTransform::OnDrag(const Engine::PointerEvent& event) {
  if (!_canDrag || !_rectTransform) return;
  const auto point = Engine::ScreenPointToWorldPointInRectangle(*_rectTransform, event.Position, event.PressCamera());
  // Without a point on the plane this step is skipped, with neither a move nor DragEvent.
  if (!point) return;
  _rectTransform->SetWorldPosition(*point);
  DragEventInvoke();
}

void DragRectTransform::OnEndDrag(const Engine::PointerEvent&) { EndDragEvent.Raise(); }

}  // namespace Vexalo
