/*
 * Looks up an IdComponent on both objects at each check, so a rebound parameter counts from the
 * next one; two missing components do not compare as equal.
 */
#include "logic/CompareIdComponent.h"

#include "logic/IdComponent.h"
#include "logic/TaskLookup.h"

#include <string>

namespace Vexalo {

using Engine::Describe;

std::string CompareIdComponent::Description() const {
  return Describe("Compare {0} to {1}", Object1.Display(), Object2.Display());
}

bool CompareIdComponent::OnCheck() {
  const IdComponent* first = ComponentOn<IdComponent>(Read(Object1));
  const IdComponent* second = ComponentOn<IdComponent>(Read(Object2));
  return first != nullptr && second != nullptr && first->Id() == second->Id();
}

}  // namespace Vexalo
