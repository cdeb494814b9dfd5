/*
 * Both routines finish without suspending, after switching the node's active state.
 */
#include "ui/Panel.h"

namespace Modules::UI {

Engine::Routine Panel::Show() {
  Node().SetActive(true);
  co_return;
}

Engine::Routine Panel::Hide() {
  Node().SetActive(false);
  co_return;
}

}  // namespace Modules::UI
