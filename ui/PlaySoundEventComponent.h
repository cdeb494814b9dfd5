// PlaySoundEventComponent: plays its sound event when content calls PlaySoundEvent (a button's click,
// an animation event).
#pragma once

#include "platform/scene/Component.h"
#include "ui/SoundSystem.h"

namespace Vexalo {

class PlaySoundEventComponent final : public Engine::Component {
 public:
  /// Plays _soundEvent through the registered sound system (nothing when none is registered).
  void PlaySoundEvent() {
    if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySound(_soundEvent);
  }
  void SetSoundEvent(SoundEvent event) { _soundEvent = event; }

 private:
  friend struct SoundTypes;  // registers the editor-set fields with the content registry
  SoundEvent _soundEvent = SoundEvent::Button;
};

}  // namespace Vexalo
