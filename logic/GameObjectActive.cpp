/*
 * Polls a node's active flag. A missing node counts as inactive, so with Reverse set the condition
 * holds for it.
 */
#include "logic/GameObjectActive.h"

#include <string>

namespace Vexalo {

using Engine::Describe;

std::string GameObjectActive::Description() const {
  return Describe("{0} {1} active", GameObject.Display(), Reverse ? "is not" : "is");
}

bool GameObjectActive::OnCheck() {
  const Engine::SceneNode* node = Read(GameObject).Get();
  const bool active = node != nullptr && node->ActiveSelf();
  return Reverse ? !active : active;
}

}  // namespace Vexalo
