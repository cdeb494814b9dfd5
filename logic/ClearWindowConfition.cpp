/*
 * Compares the last reported clear fraction with the target; before any report it is 0, so a
 * positive target does not hold.
 */
#include "logic/ClearWindowConfition.h"

namespace Vexalo {

void ClearWindowConfition::OnEnable() {
  _subscription.Disconnect();
  if (auto* drawer = Read(ImageDrawer).Get())
    _subscription = drawer->OnClearStateChanged.Add(this, &ClearWindowConfition::ClearStateChanged);
}

void ClearWindowConfition::OnDisable() { _subscription.Disconnect(); }

bool ClearWindowConfition::OnCheck() { return _currentProgress >= Read(TargetClearState); }

}  // namespace Vexalo
