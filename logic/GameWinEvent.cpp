/*
 * Raises the level-win event, then ends in the same call.
 */
#include "logic/GameWinEvent.h"

#include "core/GameEvents.h"

namespace Vexalo {

void GameWinEvent::OnExecute() {
  RaiseOnHub(&GameEvents::OnLevelWin);
  EndAction(true);
}

}  // namespace Vexalo
