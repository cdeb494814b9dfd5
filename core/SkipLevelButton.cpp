/*
 * The click charges nothing itself; it only passes the request to the hub.
 */
#include "core/SkipLevelButton.h"

#include "core/GameEvents.h"

namespace Vexalo {

void SkipLevelButton::OnClick() { RaiseOnHub(&GameEvents::OnSkipLevelButton); }

}  // namespace Vexalo
