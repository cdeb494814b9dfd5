/*
 * Reads both nodes at each check and compares their places among their siblings: with indices 1
 * and 3, Less holds and its opposite does not. A null node gives false in both modes.
 */
#include "logic/CompareSiblingIndex.h"

namespace Vexalo {

using Engine::Describe;

std::string CompareSiblingIndex::Description() const {
  return Describe("{0} index {1} {2}", Transform1.Display(), Read(Less) ? "<" : ">", Transform2.Display());
}

bool CompareSiblingIndex::OnCheck() {
  const Engine::SceneNode* first = Read(Transform1).Get();
  const Engine::SceneNode* second = Read(Transform2).Get();
  if (first == nullptr || second == nullptr) return false;
  const int a = first->SiblingIndex();
  const int b = second->SiblingIndex();
  return Read(Less) ? a < b : a > b;
}

}  // namespace Vexalo
