/*
 * The click reveals nothing itself; it only passes the request to the hub.
 */
#include "core/TipButton.h"

#include "core/GameEvents.h"

namespace Vexalo {

void TipButton::OnClick() { RaiseOnHub(&GameEvents::OnTipButton); }

}  // namespace Vexalo
