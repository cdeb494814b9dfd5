#include "core/DestroyGameLevel.h"

#include "core/GameEvents.h"

namespace Vexalo {

void DestroyGameLevel::DestroyLevel() { RaiseOnHub(&GameEvents::OnDestroyLevel); }

}  // namespace Vexalo
