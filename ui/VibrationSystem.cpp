/*
 * Looks up the haptic effect for a sound event, while Awake and OnDestroy maintain the single
 * registered instance.
 */
#include "ui/VibrationSystem.h"

#include "persistence/Saves.h"
#include "platform/scene/World.h"

namespace Vexalo {

void VibrationSystem::Awake() {
  if (_instance && _instance.Get() != this) {
    GetWorld().Destroy(Node());
    return;
  }
  _instance = this;
}

void VibrationSystem::OnDestroy() {
  if (_instance.Get() == this) _instance = nullptr;
}

bool VibrationSystem::IsVibrationEnabled() const { return Saves::VibrationSetting().Value() == 1; }

void VibrationSystem::PlayVibration(SoundEvent event) {
  if (!IsVibrationEnabled()) return;
  // List order decides: a second entry for the same event is not reached.
  for (const VibrationInfo& info : _vibrations)
    if (info.onEvent == event) {
      Engine::Haptics::Of(GetWorld()).Play(info.hapticType);
      return;
    }
}

}  // namespace Vexalo
