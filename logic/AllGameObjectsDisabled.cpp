/*
 * Scans the list and fails at the first node still active; null entries count as disabled.
 */
#include "logic/AllGameObjectsDisabled.h"

namespace Vexalo {

bool AllGameObjectsDisabled::OnCheck() {
  for (const auto& entry : GameObjects) {
    const Engine::SceneNode* node = Read(entry).Get();
    if (node != nullptr && node->ActiveInHierarchy()) return false;
  }
  return true;
}

}  // namespace Vexalo
