/*
 * Copies the target's world position once, without following it later; a missing reference changes
 * nothing.
 */
#include "logic/SetPosition.h"

namespace Vexalo {

void SetPosition::OnExecute() {
  Engine::UiRect* rect = Read(RectTransform).Get();
  const Engine::UiRect* target = Read(Target).Get();
  if (rect != nullptr && target != nullptr) rect->SetWorldPosition(target->WorldPosition());
  EndAction(true);
}

}  // namespace Vexalo
