// TipButton: the game screen's tip button. Shows the tip cost ("Free " when tips cost nothing);
// OnClick raises OnTipButton, which the game screen answers.
#pragma once

#include "core/CostButton.h"

namespace Vexalo {

class TipButton final : public CostButton {
 public:
  /// The text shown when tips are free (with a trailing blank).
  static constexpr std::string_view FreeLabel = "Free ";
  /// Bound to the button's click: raises OnTipButton.
  void OnClick();

 protected:
  std::int32_t Cost(const GameSettings& settings) const override { return settings.TipCost(); }
  std::string_view FreeText() const override { return FreeLabel; }
};

}  // namespace Vexalo
