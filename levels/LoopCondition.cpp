/*
 * Reads the handler afresh at each check, and without a handler the condition is false.
 */
#include "levels/LoopCondition.h"

namespace Vexalo {

std::string LoopCondition::Description() const { return Engine::Describe("{0} loop complete", Pearl.Display()); }

bool LoopCondition::OnCheck() {
  const PearlDragHandler* handler = Read(Pearl).Get();
  return handler != nullptr && handler->CompleteLoop();
}

}  // namespace Vexalo
