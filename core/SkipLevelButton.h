// SkipLevelButton: the game screen's skip button. Shows the skip cost ("Free " when skips cost
// nothing); OnClick raises OnSkipLevelButton, which the game screen answers.
#pragma once

#include "core/CostButton.h"

namespace Vexalo {

class SkipLevelButton final : public CostButton {
 public:
  /// The text shown when skips are free (with a trailing blank).
  static constexpr std::string_view FreeLabel = "Free ";
  /// Bound to the button's click: raises OnSkipLevelButton.
  void OnClick();

 protected:
  std::int32_t Cost(const GameSettings& settings) const override { return settings.SkipLevelCost(); }
  std::string_view FreeText() const override { return FreeLabel; }
};

}  // namespace Vexalo
