/*
 * Places an element in local coordinates; a missing one is skipped.
 */
#include "logic/SetLocalPosition.h"

namespace Vexalo {

void SetLocalPosition::OnExecute() {
  if (Engine::UiRect* rect = Read(RectTransform).Get()) rect->SetLocalPosition(Read(LocalPosition));
  EndAction(true);
}

}  // namespace Vexalo
