/*
 * Raises the hub's level-win event, then ends with success at once.
 */
#include "logic/LevelComplete.h"

#include "core/GameEvents.h"

namespace Vexalo {

void LevelComplete::OnExecute() {
  RaiseOnHub(&GameEvents::OnLevelWin);
  EndAction(true);
}

}  // namespace Vexalo
