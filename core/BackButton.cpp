/*
 * Passes a click to the panel stack's Back, if one exists.
 */
#include "core/BackButton.h"

#include "ui/UI.h"

namespace Vexalo {

using Modules::UI::UI;

void BackButton::OnClick() {
  if (UI* ui = UI::Instance()) ui->Back();
}

}  // namespace Vexalo
