/*
 * Sets the loading frame rate, then plays the steps strictly one after another and marks the
 * sequence finished.
 */
#include "core/LoadingSequence.h"

#include "platform/scene/World.h"

namespace Vexalo {

void LoadingSequence::Start() {
  GetWorld().GetTime().SetTargetFrameRate(LoadingFrameRate);
  StartRoutine(Play());
}

Engine::Routine LoadingSequence::Play() {
  for (auto& step : _sequences) {
    // Empty slots are skipped and do not stop the sequence.
    if (step == nullptr) continue;
    step->Init();
    co_await step->Do();
  }
  _finished = true;
}

}  // namespace Vexalo
