/*
 * Writes a number into a label as text; a missing label is skipped and the action still succeeds.
 */
#include "logic/SetIntToTextLabel.h"

#include <string>

namespace Vexalo {

using Engine::Describe;

std::string SetIntToTextLabel::Description() const {
  return Describe("Set {0} to {1}", Value.Display(), Text.Display());
}

void SetIntToTextLabel::OnExecute() {
  if (Engine::TextLabel* label = Read(Text).Get()) label->SetText(std::to_string(Read(Value)));
  EndAction(true);
}

}  // namespace Vexalo
