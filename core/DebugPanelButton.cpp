#include "core/DebugPanelButton.h"

namespace Vexalo {

void DebugPanelButton::Start() {
  if (_button && _button->ActiveSelf()) _button->SetActive(false);
}

}  // namespace Vexalo
