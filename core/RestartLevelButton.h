// RestartLevelButton: the game screen's restart button. Shows the restart cost ("Free" and a
// no-break space when restarts cost nothing); OnClick raises OnRestartLevelButton, which the game
// screen answers.
#pragma once

#include "core/CostButton.h"

namespace Vexalo {

class RestartLevelButton final : public CostButton {
 public:
  /// The text shown when restarts are free: "Free" followed by U+00A0 (UTF-8 C2 A0).
  static constexpr std::string_view FreeLabel = "Free\xC2\xA0";
  /// Bound to the button's click: raises OnRestartLevelButton.
  void OnClick();

 protected:
  std::int32_t Cost(const GameSettings& settings) const override { return settings.RestartCost(); }
  std::string_view FreeText() const override { return FreeLabel; }
};

}  // namespace Vexalo
