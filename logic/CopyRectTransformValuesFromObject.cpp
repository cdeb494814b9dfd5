/*
 * Copies the flagged placement properties in one pass, then ends; with either element null nothing
 * is copied, but the action still succeeds.
 */
#include "logic/CopyRectTransformValuesFromObject.h"

namespace Vexalo {

void CopyRectTransformValuesFromObject::OnExecute() {
  Engine::UiRect* to = Read(CurrentObject).Get();
  const Engine::UiRect* from = Read(CopyFrom).Get();
  if (to != nullptr && from != nullptr) {
    if (Position) to->SetWorldPosition(from->WorldPosition());
    if (SizeDelta) to->SetSizeDelta(from->SizeDelta());
    // Runs after the world position, so the anchored position is applied last when both flags are
    // set.
    if (AnchoredPosition) to->SetAnchoredPosition(from->AnchoredPosition());
    if (AnchorMin) to->SetAnchorMin(from->AnchorMin());
    if (AnchorMax) to->SetAnchorMax(from->AnchorMax());
    if (Pivot) to->SetPivot(from->Pivot());
    if (Rotation) to->SetWorldRotationZ(from->WorldRotationZ());
    if (LocalScale) to->SetLocalScale(from->LocalScale());
  }
  EndAction(true);
}

}  // namespace Vexalo
