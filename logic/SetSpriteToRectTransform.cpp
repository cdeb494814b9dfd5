/*
 * Puts a sprite on an element's Image; a missing element or Image is skipped and still counts as
 * success.
 */
#include "logic/SetSpriteToRectTransform.h"

#include "logic/TaskLookup.h"
#include "platform/ui/Image.h"

namespace Vexalo {

void SetSpriteToRectTransform::OnExecute() {
  if (Engine::Image* image = ComponentOn<Engine::Image>(Read(Object))) image->SetSprite(Read(Sprite));
  EndAction(true);
}

}  // namespace Vexalo
