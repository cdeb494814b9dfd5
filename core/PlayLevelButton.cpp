/*
 * The click only raises a hub event; starting the level is left to its listeners.
 */
#include "core/PlayLevelButton.h"

#include "core/GameEvents.h"

namespace Vexalo {

void PlayLevelButton::OnClick() { RaiseOnHub(&GameEvents::OnPlayLevel); }

}  // namespace Vexalo
