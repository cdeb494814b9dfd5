// AcceptPrivacyPolicyButton: the consent window's accept button. OnClick tells the ad-mediation
// service that the player consents and stores the acceptance (Saves::PrivacyPolicy = 1), which ends
// the start-up waits on the next frame.
#pragma once

#include "platform/scene/Component.h"

namespace DefaultTemplate {

class AcceptPrivacyPolicyButton final : public Engine::Component {
 public:
  /// Bound to a button's click.
  void OnClick();
};

}  // namespace DefaultTemplate
