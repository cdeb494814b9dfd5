/*
 * Reorders the element's node if present, and succeeds either way.
 */
#include "logic/SetLastSibling.h"

namespace Vexalo {

void SetLastSibling::OnExecute() {
  if (Engine::UiRect* rect = Read(RectTransform).Get()) rect->Node().SetAsLastSibling();
  EndAction(true);
}

}  // namespace Vexalo
