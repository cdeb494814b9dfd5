// NextLevelButton: Raises OnPlayLevel; then, when `_showRateUs` is set and the stored completed-level number equals
// GameSettings.ShowRateUsLevel, opens the rate-us panel (on top of the new game screen).
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class NextLevelButton final : public Engine::Component {
 public:
  explicit NextLevelButton(bool showRateUs = false) : _showRateUs(showRateUs) {}
  void OnClick();

 private:
  friend struct CoreTypes;
  bool _showRateUs = false;
};

}  // namespace Vexalo
