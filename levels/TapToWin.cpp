/*
 * Latches _won before raising the win, so a handler that calls OnClick again is ignored.
 */
#include "levels/TapToWin.h"

#include "core/GameEvents.h"

namespace Vexalo {

void TapToWin::OnClick() {
  if (_won) return;
  GameEvents* hub = GameEvents::Instance();
  if (hub == nullptr) return;
  _won = true;
  hub->OnLevelWin.Raise();
}

}  // namespace Vexalo
