/*
 * Accepts drops against a cached rectangle, so moving _rectTransform has no effect on the test
 * until UpdateBounds runs again.
 */
#include "input/DragDropRectTarget.h"

#include "input/DragDropObject.h"

void DragDropRectTarget::UpdateBounds() {
  if (!_rectTransform) return;
  // A centre of (100, 50) and a size of 40 by 20 give bounds from (80, 40) to (120, 60).
  const Engine::Vector2 half = _rectTransform->GetRect().Size() / 2.0f;
  _min = _rectTransform->AnchoredPosition() - half;
  _max = _rectTransform->AnchoredPosition() + half;
}

bool DragDropRectTarget::CheckInRange(Engine::Vector2 position, float objectRange) {
  return InRectRange(_min, _max, position, objectRange);
}

bool DragDropRectTarget::TryDropObject(DragDropObject& dragDropObject) {
  if (!Covers(dragDropObject)) return false;
  InvokeObjectDropped(dragDropObject, *this);
  return true;
}
