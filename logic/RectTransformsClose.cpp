/*
 * Compares squared distances, so no square root is needed at each poll.
 */
#include "logic/RectTransformsClose.h"

namespace Vexalo {

using Engine::Describe;

std::string RectTransformsClose::Description() const {
  return Describe("{0} to {1} distance < {2}", RectTransform1.Display(), RectTransform2.Display(),
                  CheckDistance.Display());
}

// CheckDistance is read here once, so a later change of its variable has no effect, while the
// offsets are read at each check.
std::string RectTransformsClose::OnInit() {
  const float distance = Read(CheckDistance);
  _distSqr = distance * distance;
  return {};
}

bool RectTransformsClose::OnCheck() {
  const Engine::UiRect* first = Read(RectTransform1).Get();
  const Engine::UiRect* second = Read(RectTransform2).Get();
  if (first == nullptr || second == nullptr) return false;
  const Engine::Vector2 d = second->AnchoredPosition() - first->AnchoredPosition();
  if (Read(UseMinOffsetX) && d.x < Read(MinOffsetX)) return false;
  if (Read(UseMinOffsetY) && d.y < Read(MinOffsetY)) return false;
  // For d = (3, 4) and CheckDistance 5, 25 <= 25 holds.
  return d.x * d.x + d.y * d.y <= _distSqr;
}

}  // namespace Vexalo
