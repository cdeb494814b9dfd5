// BackButton: a button behaviour that goes back one screen on the panel stack (UI::Back).
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class BackButton final : public Engine::Component {
 public:
  /// Bound to the button's click; does nothing without a registered panel stack.
  void OnClick();
};

}  // namespace Vexalo
