/*
 * Reorders the element's node if present, and succeeds either way.
 */
#include "logic/SetAsFirstSibling.h"

namespace Vexalo {

void SetAsFirstSibling::OnExecute() {
  if (Engine::UiRect* rect = Read(RectTransform).Get()) rect->Node().SetAsFirstSibling();
  EndAction(true);
}

}  // namespace Vexalo
