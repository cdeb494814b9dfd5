/*
 * Compares squared distances, so no square root is needed; a dot without a rectangle is measured
 * from (0, 0).
 */
#include "levels/Pearl.h"

namespace Vexalo {

Engine::Vector2 Pearl::AnchoredPosition() const {
  return _rectTransform ? _rectTransform->AnchoredPosition() : Engine::Vector2{};
}

bool Pearl::IsNear(Engine::Vector2 position) const {
  return (AnchoredPosition() - position).SqrMagnitude() <= _dropRange * _dropRange;
}

}  // namespace Vexalo
