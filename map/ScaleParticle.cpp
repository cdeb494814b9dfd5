/*
 * Fits the nearest rectangle to its measured size whenever the node is enabled. With the default 8
 * × 4, an area of 16 × 2 gives scale (2, 0.5) and y = 1.
 */
#include "map/ScaleParticle.h"

#include "platform/ui/UiRect.h"

namespace Vexalo {

void ScaleParticle::OnEnable() {
  auto* rect = Node().GetComponentInParent<Engine::UiRect>(Engine::Search::IncludeInactive);
  if (rect == nullptr) return;
  const Engine::Rect area = rect->GetRect();
  Engine::Vector3 scale = rect->LocalScale();
  if (_sizeX != 0.0f) scale.x = area.width / _sizeX;
  if (_sizeY != 0.0f) scale.y = area.height / _sizeY;
  rect->SetLocalScale(scale);
  Engine::Vector3 position = rect->LocalPosition();
  position.y = area.height * 0.5f;
  rect->SetLocalPosition(position);
}

}  // namespace Vexalo
