/*
 * Sets the button node's active state from the world's build flag; an unset reference is skipped.
 */
#include "core/ShowDebugRestartLevelButton.h"

#include "platform/scene/World.h"

namespace Vexalo {

void ShowDebugRestartLevelButton::OnEnable() {
  if (_button) _button->SetActive(GetWorld().IsDevelopmentBuild());
}

}  // namespace Vexalo
