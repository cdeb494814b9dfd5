// SoundButton: the settings panel's sound switch; its `_off` node is visible exactly while sound is
// off.
#pragma once

#include "persistence/Saves.h"
#include "ui/SettingSwitchButton.h"

namespace Vexalo {

class SoundButton final : public SettingSwitchButton {
 protected:
  Modules::Saves::PrefsInt& Setting() const override { return Saves::SoundSetting(); }
  bool ShowsOffNode(std::int32_t value) const override { return value == 0; }
};

}  // namespace Vexalo
