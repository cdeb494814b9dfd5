/*
 * Keeps one drag flag across a press and picks the release event from it, while the drag itself
 * moves the element in world space.
 */
#include "input/DragAndPointerEvents.h"

#include "platform/ui/RectUtility.h"

namespace Vexalo {

void DragAndPointerEvents::OnPointerDown(const Engine::PointerEvent&) {
  _isDragging = false;
  PointerDownEvent.Raise();
}

void DragAndPointerEvents::OnPointerUp(const Engine::PointerEvent&) {
  // CanDrag is read at release, so switching it off during a drag still ends in
  // PointerUpNoDragEvent.
  if (_isDragging && _canDrag)
    PointerUpDragEvent.Raise();
  else
    PointerUpNoDragEvent.Raise();
}

void DragAndPointerEvents::OnBeginDrag(const Engine::PointerEvent&) {
  _isDragging = true;
  BeginDragEvent.Raise();
  Node().SetAsLastSibling();  // drawn above its siblings while it moves
}

void DragAndPointerEvents::OnDrag(const Engine::PointerEvent& event) {
  if (!_canDrag || !_rectTransform) return;
  const auto point = Engine::ScreenPointToWorldPointInRectangle(*_rectTransform, event.Position, event.PressCamera());
  // Without a point on the rectangle the element keeps its place and DragEvent is not raised.
  if (!point) return;
  _rectTransform->SetWorldPosition(*point);
  DragEvent.Raise();
}

void DragAndPointerEvents::OnEndDrag(const Engine::PointerEvent&) {
  if (_canDrag) EndDragEvent.Raise();
}

}  // namespace Vexalo
