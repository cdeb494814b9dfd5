/*
 * Implements an action that stores a fixed bool in a graph variable and ends in the same call, and
 * registers its two fields.
 */
#include "platform/graph/VariableTasks.h"

#include "platform/graph/GraphTypes.h"

namespace Engine {

std::string SetBool::Description() const { return Describe("{0} = {1}", Variable.Display(), ValueText(Value)); }

void SetBool::OnExecute() {
  Write(Variable, Value);
  EndAction(true);
}

void RegisterVariableTasks(Registry& registry) {
  RegisterAction<SetBool>(registry, "SetBool").Field("Variable", &SetBool::Variable).Field("Value", &SetBool::Value);
}

}  // namespace Engine
