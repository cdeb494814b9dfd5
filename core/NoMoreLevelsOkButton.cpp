/*
 * Leaves for the main menu first and removes the panel second, if it still exists.
 */
#include "core/NoMoreLevelsOkButton.h"

#include "core/GameEvents.h"
#include "ui/PanelTransition.h"

namespace Vexalo {

void NoMoreLevelsOkButton::OnClick() {
  RaiseOnHub(&GameEvents::OnMainMenu);
  if (_panel) Modules::UI::DestroyPopUp(*_panel);
}

}  // namespace Vexalo
