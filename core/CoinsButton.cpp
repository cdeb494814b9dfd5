#include "core/CoinsButton.h"

#include "core/GameEvents.h"

namespace Vexalo {

void CoinsButton::OnClick() { RaiseOnHub(&GameEvents::OnNeedMoreCoins); }

}  // namespace Vexalo
