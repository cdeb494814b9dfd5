/*
 * Reorders an element among its siblings; an empty reference is skipped and still ends in success.
 */
#include "logic/SetSiblingIndex.h"

namespace Vexalo {

void SetSiblingIndex::OnExecute() {
  if (Engine::UiRect* rect = Read(RectTransform).Get()) rect->Node().SetSiblingIndex(Value);
  EndAction(true);
}

}  // namespace Vexalo
