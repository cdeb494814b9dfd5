// VibrationButton: the settings panel's vibration switch. Unlike SoundButton, its `_off` node is
// visible exactly while vibration is ON (that button's artwork draws the "on" state on the node).
#pragma once

#include "persistence/Saves.h"
#include "ui/SettingSwitchButton.h"

namespace Vexalo {

class VibrationButton final : public SettingSwitchButton {
 protected:
  Modules::Saves::PrefsInt& Setting() const override { return Saves::VibrationSetting(); }
  bool ShowsOffNode(std::int32_t value) const override { return value == 1; }
};

}  // namespace Vexalo
