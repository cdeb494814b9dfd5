/*
 * Forwards a click to the panel stack, if one exists.
 */
#include "ui/OpenPanelById.h"

#include "ui/UI.h"

namespace Modules::UI {

void OpenPanelById::OnClick() {
  if (UI* ui = UI::Instance()) ui->Open(_id, nullptr);
}

}  // namespace Modules::UI
