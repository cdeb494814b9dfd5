// ISequence: one step of the start-up sequence (LoadingSequence plays an ordered list of them). A
// step is a plain object read from the scene file as {"type": StepName, ...fields}; the sequence
// calls Init right before Do and waits until the routine Do returns has ended.
//
// Do's routine runs on the LoadingSequence component (it stops if that component is disabled), so a
// step must not outlive the sequence that owns it; steps are owned by the sequence.
#pragma once

#include "platform/scene/Routine.h"

namespace Vexalo {

class ISequence {
 public:
  virtual ~ISequence() = default;
  /// Prepares the step; called right before Do.
  virtual void Init() = 0;
  /// The step itself; the sequence goes on when this routine ends.
  virtual Engine::Routine Do() = 0;
};

}  // namespace Vexalo
