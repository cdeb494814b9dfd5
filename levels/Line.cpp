/*
 * Places and turns the root, then stretches the body, to join two points.
 */
#include "levels/Line.h"

#include <cmath>
#include <numbers>

namespace Vexalo {

// Right, (1, 0), gives atan2(-1, 0), which is -90 degrees; left, (-1, 0), gives 90.
float Line::AngleFromUp(Engine::Vector2 direction) {
  if (direction.x == 0.0f && direction.y == 0.0f) return 0.0f;
  // atan2 of (cross, dot) of up = (0, 1) with the direction.
  return std::atan2(-direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>;
}

void Line::UpdateTransform(Engine::Vector2 from, Engine::Vector2 to) {
  if (_rectTransform) {
    _rectTransform->SetAnchoredPosition(from);
    _rectTransform->SetLocalEulerAngles({0.0f, 0.0f, AngleFromUp(to - from)});
  }
  // Only the width changes; the thickness in y is kept.
  if (_line) _line->SetSizeDelta({(to - from).Magnitude(), _line->SizeDelta().y});
}

}  // namespace Vexalo
