/*
 * Switches a tip row's cover node; without one the call does nothing.
 */
#include "core/TipComponent.h"

namespace Vexalo {

void TipComponent::HideTip(bool hide) {
  if (_hideTip) _hideTip->SetActive(hide);
}

}  // namespace Vexalo
