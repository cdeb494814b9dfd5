/*
 * Applies the flag in a single step and ends with success even when there is no component to
 * switch.
 */
#include "logic/EnableMonoBehavior.h"

#include <string>

namespace Vexalo {

using Engine::Describe;

std::string EnableMonoBehavior::Description() const {
  return Describe("{0} {1}", Read(enable) ? "Enable" : "Disable", behavior.Display());
}

void EnableMonoBehavior::OnExecute() {
  if (Engine::Component* component = Read(behavior).Get()) component->SetEnabled(Read(enable));
  EndAction(true);
}

}  // namespace Vexalo
