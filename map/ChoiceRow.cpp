/*
 * Centres the visible children in two passes: one measures the total width, the other places them
 * from left to right.
 */
#include "map/ChoiceRow.h"

#include "platform/ui/UiRect.h"

#include <vector>

namespace Vexalo {

void ChoiceRow::Arrange() {
  std::vector<Engine::UiRect*> shown;
  float width = 0.0f;
  for (Engine::SceneNode* child : Node().Children()) {
    auto* rect = child->GetComponent<Engine::UiRect>();
    if (rect == nullptr || !child->ActiveSelf() || child->IsDestroyPending()) continue;
    width += rect->SizeDelta().x;
    shown.push_back(rect);
  }
  // On an empty list, size() - 1 below would wrap around.
  if (shown.empty()) return;
  width += _spacing * static_cast<float>(shown.size() - 1);
  // Widths 100 and 200 with spacing 40 total 340, so x starts at -170 and the two positions are
  // -120 and 70.
  float x = -width * 0.5f;
  for (Engine::UiRect* rect : shown) {
    const float size = rect->SizeDelta().x;
    rect->SetAnchoredPosition({x + size * 0.5f, rect->AnchoredPosition().y});
    x += size + _spacing;
  }
}

}  // namespace Vexalo
