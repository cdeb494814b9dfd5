/*
 * Replaces the base drag step with one that limits the finger's world point to a box around the
 * position recorded in Start.
 */
#include "input/DragRectTransformMinMaxPos.h"

#include "platform/ui/RectUtility.h"

namespace Vexalo {
namespace {

// The lower bound wins over the upper one when they cross.
float Clamp(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

}  // namespace

void DragRectTransformMinMaxPos::Start() {
  if (_rectTransform) _startPosition = _rectTransform->WorldPosition();
}

void DragRectTransformMinMaxPos::OnDrag(const Engine::PointerEvent& event) {
  if (!_canDrag || !_rectTransform) return;
  const auto point = Engine::ScreenPointToWorldPointInRectangle(*_rectTransform, event.Position, event.PressCamera());
  if (!point) return;
  // The limits are distances from the start, not coordinates: start x 5, _minX 2 and _maxX 3 allow
  // 3 to 8, so a finger at 10 gives 8. z is not limited.
  const Engine::Vector3 clamped{Clamp(point->x, _startPosition.x - _minX, _startPosition.x + _maxX),
                                Clamp(point->y, _startPosition.y - _minY, _startPosition.y + _maxY), point->z};
  _rectTransform->SetWorldPosition(clamped);
  DragEventInvoke();
}

}  // namespace Vexalo
