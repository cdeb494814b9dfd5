/*
 * Reads the apple when the action runs, and reports success even when the reference is empty.
 */
#include "levels/DropAppleTask.h"

namespace Vexalo {

std::string DropAppleTask::Description() const { return Engine::Describe("Drop {0}", apple.Display()); }

void DropAppleTask::OnExecute() {
  if (AppleFallTarget* target = Read(apple).Get()) target->MoveToTarget();
  EndAction(true);
}

}  // namespace Vexalo
