// GameScreenBackButton: the game screen's way back to the main menu. OnClick raises OnMainMenu; the
// hub then opens the main menu and destroys the level.
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class GameScreenBackButton final : public Engine::Component {
 public:
  /// Bound to the button's click.
  void OnClick();
};

}  // namespace Vexalo
