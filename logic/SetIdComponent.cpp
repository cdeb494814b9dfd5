/*
 * Writes an id into an object's marker, and succeeds with or without one.
 */
#include "logic/SetIdComponent.h"

#include "logic/IdComponent.h"
#include "logic/TaskLookup.h"

#include <string>

namespace Vexalo {

using Engine::Describe;
using Engine::ValueText;

std::string SetIdComponent::Description() const {
  return Describe("Set {0} to {1}", ValueText(Read(Value)), IdComponent.Display());
}

void SetIdComponent::OnExecute() {
  // Vexalo:: is needed because the parameter IdComponent hides the type.
  if (Vexalo::IdComponent* marker = ComponentOn<Vexalo::IdComponent>(Read(IdComponent))) marker->SetId(Read(Value));
  EndAction(true);
}

}  // namespace Vexalo
