#include "platform/ui/CanvasGroup.h"

#include "platform/scene/SceneNode.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Calls visit(group) for every enabled group that applies to `node`, nearest first; stops early when
// visit returns false.
template <typename F>
void ForEachGroup(const SceneNode& node, F&& visit) {
  for (const SceneNode* n = &node; n != nullptr; n = n->Parent()) {
    bool stopAbove = false;
    for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
      auto* group = dynamic_cast<const CanvasGroup*>(&n->ComponentAt(i));
      if (group == nullptr || !group->Enabled()) continue;
      if (!visit(*group)) return;
      // Only recorded here, so other groups on this same node still count before the walk ends.
      stopAbove = stopAbove || group->IgnoreParentGroups();
    }
    if (stopAbove) return;
  }
}

}  // namespace

// NaN is caught first because std::clamp would let it through.
void CanvasGroup::SetAlpha(float alpha) { _alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

// Both flags decide which graphics the event system may hit; it keeps its raycast targets between
// frames, so a change tells the world.
void CanvasGroup::SetBlocksRaycasts(bool on) {
  if (_blocksRaycasts == on) return;
  _blocksRaycasts = on;
  MarkStructureChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
  if (_ignoreParentGroups == on) return;
  _ignoreParentGroups = on;
  MarkStructureChanged();
}

float CanvasGroup::EffectiveAlpha(const SceneNode& node) {
  float alpha = 1.0f;
  ForEachGroup(node, [&](const CanvasGroup& group) {
    // Nested alphas of 0.5 and 0.5 give 0.25.
    alpha *= group.Alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const SceneNode& node) {
  bool blocks = true;
  ForEachGroup(node, [&](const CanvasGroup& group) {
    blocks = group.BlocksRaycasts();
    return blocks;
  });
  return blocks;
}

bool CanvasGroup::EffectiveInteractable(const SceneNode& node) {
  bool interactable = true;
  ForEachGroup(node, [&](const CanvasGroup& group) {
    interactable = group.Interactable();
    return interactable;
  });
  return interactable;
}

}  // namespace Engine
