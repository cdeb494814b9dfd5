/*
 * Plays the bound sound if a sound system exists, and succeeds either way.
 */
#include "logic/PlaySoundEvent.h"

#include "ui/SoundSystem.h"

namespace Vexalo {

void PlaySoundEvent::OnExecute() {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySound(SoundEvent.Value(Board()));
  EndAction(true);
}

}  // namespace Vexalo
