/*
 * The click carries no cost check; it only passes the request to the hub.
 */
#include "core/RestartLevelButton.h"

#include "core/GameEvents.h"

namespace Vexalo {

void RestartLevelButton::OnClick() { RaiseOnHub(&GameEvents::OnRestartLevelButton); }

}  // namespace Vexalo
