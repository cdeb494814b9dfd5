// ValidateButton: a debug button that runs the ad-mediation service's integration validation.
#pragma once

#include "platform/scene/Component.h"

namespace Modules::Advertising {

class ValidateButton final : public Engine::Component {
 public:
  /// Bound to the button's click: the registered advertising module's ValidateIntegration.
  void Validate();
};

}  // namespace Modules::Advertising
