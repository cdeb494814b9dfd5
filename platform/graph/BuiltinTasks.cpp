/*
 * Implements the general tasks a graph file can name. RegisterBuiltinTasks ties each type to its
 * field names, and a running graph executes an action, which finishes by calling EndAction, at
 * once or, for a positive wait, from a routine.
 */
#include "platform/graph/BuiltinTasks.h"

#include "platform/graph/GraphTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

namespace Engine {

std::string Wait::Description() const { return Describe("Wait {0} sec.", Seconds.Display()); }

void Wait::OnExecute() {
  const double seconds = Read(Seconds);
  // A wait of zero or less ends inside this call, so the graph can go straight on to the next
  // action.
  if (seconds <= 0.0) {
    EndAction(true);
    return;
  }
  StartRoutine(WaitRoutine(seconds));
}

// Takes the duration already read, so a later change to a bound variable doesn't alter a wait
// under way.
Routine Wait::WaitRoutine(double seconds) {
  co_await WaitSeconds(seconds);
  EndAction(true);
}

std::string CheckInt::Description() const { return Describe("{0} >= {1}", Value.Display(), ValueText(AtLeast)); }

std::string SetBool::Description() const { return Describe("{0} = {1}", Variable.Display(), ValueText(Value)); }

void SetBool::OnExecute() {
  Write(Variable, Value);
  EndAction(true);
}

std::string InvokeMethods::Description() const {
  std::string text = "Call";
  const char* separator = " ";
  for (const auto& entry : Calls.Entries()) {
    const Object* target = entry.Target.Get();
    const auto* component = dynamic_cast<const Component*>(target);
    const auto* node = dynamic_cast<const SceneNode*>(target);
    // A target that has been freed reads as null and shows as None, as in "Call Door.Open,
    // None.Close".
    const std::string name = component != nullptr ? component->Node().Name() : node != nullptr ? node->Name() : "None";
    text += separator + name + "." + entry.Method;
    separator = ", ";
  }
  return text;
}

void InvokeMethods::OnExecute() {
  Calls.Invoke();
  EndAction(true);
}

void RegisterBuiltinTasks(Registry& registry) {
  RegisterAction<Wait>(registry, "Wait").Field("Seconds", &Wait::Seconds);
  RegisterCondition<CheckInt>(registry, "CheckInt")
      .Field("Value", &CheckInt::Value)
      .Field("AtLeast", &CheckInt::AtLeast);
  RegisterAction<SetBool>(registry, "SetBool").Field("Variable", &SetBool::Variable).Field("Value", &SetBool::Value);
  RegisterAction<InvokeMethods>(registry, "InvokeMethods").Field("Calls", &InvokeMethods::Calls);
}

}  // namespace Engine
