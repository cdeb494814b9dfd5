#include "core/GameScreenBackButton.h"

#include "core/GameEvents.h"

namespace Vexalo {

void GameScreenBackButton::OnClick() { RaiseOnHub(&GameEvents::OnMainMenu); }

}  // namespace Vexalo
