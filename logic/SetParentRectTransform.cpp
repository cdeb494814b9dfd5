/*
 * Reparents an element without moving it in the world, provided that both it and the target
 * resolve.
 */
#include "logic/SetParentRectTransform.h"

namespace Vexalo {

void SetParentRectTransform::OnExecute() {
  Engine::UiRect* rect = Read(Object).Get();
  Engine::UiRect* target = Read(Target).Get();
  if (rect != nullptr && target != nullptr) rect->SetParent(&target->Node(), Engine::ParentMode::KeepWorldPosition);
  EndAction(true);
}

}  // namespace Vexalo
