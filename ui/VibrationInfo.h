// VibrationInfo: the haptic effect a sound event plays (see VibrationSystem).
#pragma once

#include "platform/services/Haptics.h"
#include "ui/SoundEvent.h"

namespace Vexalo {

struct VibrationInfo {
  SoundEvent onEvent = SoundEvent::Applause;
  Engine::HapticType hapticType = Engine::HapticType::None;
  /// Kept from the editor data; not used.
  float delay = 0.0f;
};

}  // namespace Vexalo
