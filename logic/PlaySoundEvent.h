// PlaySoundEvent: a graph action that plays a sound event through the sound system, when one is
// registered; it ends with success at once.
#pragma once

#include "platform/graph/GraphParam.h"
#include "platform/graph/GraphTask.h"
#include "ui/SoundEvent.h"

namespace Vexalo {

class PlaySoundEvent : public Engine::GraphAction {
 public:
  Engine::GraphParam<::Vexalo::SoundEvent> SoundEvent;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
