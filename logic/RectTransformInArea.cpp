/*
 * Polls an element's anchored position against a fixed rectangle; a missing element fails the
 * check.
 */
#include "logic/RectTransformInArea.h"

namespace Vexalo {

using Engine::Describe;
using Engine::ValueText;

std::string RectTransformInArea::Description() const {
  return Describe("{0} position in '{1}' - '{2}'", RectTransform.Display(), ValueText(CheckAreaMin),
                  ValueText(CheckAreaMax));
}

bool RectTransformInArea::OnCheck() {
  const Engine::UiRect* rect = Read(RectTransform).Get();
  if (rect == nullptr) return false;
  const Engine::Vector2 p = rect->AnchoredPosition();
  // With x limits 0 and 100, 99.5 passes and 100 fails; y is tested likewise.
  return CheckAreaMin.x < p.x && p.x < CheckAreaMax.x && CheckAreaMin.y < p.y && p.y < CheckAreaMax.y;
}

}  // namespace Vexalo
