/*
 * Replays a level by stepping stored progress back and reusing the ordinary play event.
 */
#include "core/RestartLevel.h"

#include "core/GameEvents.h"
#include "persistence/Saves.h"

namespace Vexalo {

void RestartLevel::OnClick() {
  // Must precede the raise, so that listeners already read the lowered number.
  Saves::LevelComplete().Add(-1);
  RaiseOnHub(&GameEvents::OnPlayLevel);
}

}  // namespace Vexalo
