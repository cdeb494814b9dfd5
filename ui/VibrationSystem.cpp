/*
 * Plays the haptic for a sound event by searching _vibrations in order, reading the stored switch
 * on each call so that a changed setting counts from the next event.
 */
#include "ui/VibrationSystem.h"

#include "persistence/Saves.h"
#include "platform/scene/World.h"

namespace Vexalo {

void VibrationSystem::Awake() {
  if (!_instance.Claim(*this)) return;
}

void VibrationSystem::OnDestroy() { _instance.Release(*this); }

bool VibrationSystem::IsVibrationEnabled() const { return Saves::VibrationSetting().Value() == 1; }

void VibrationSystem::PlayVibration(SoundEvent event) {
  if (!IsVibrationEnabled()) return;
  for (const VibrationInfo& info : _vibrations)
    if (info.onEvent == event) {
      Engine::Haptics::Of(GetWorld()).Play(info.hapticType);
      return;
    }
}

}  // namespace Vexalo
