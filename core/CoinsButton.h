// CoinsButton: the coin balance's button. OnClick raises OnNeedMoreCoins; the hub then creates the
// need-more-coins pop-up, which offers coins for a rewarded video.
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class CoinsButton final : public Engine::Component {
 public:
  /// Bound to the button's click.
  void OnClick();
};

}  // namespace Vexalo
