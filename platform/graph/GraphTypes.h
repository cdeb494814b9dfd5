// Graph types in the content registry: the owner component, and the registration of task types.
//
// A task type is registered in the content Registry under its name, as a record of its parameters,
// through RegisterCondition / RegisterAction (usually from a static member or friend of the task's
// folder, like other types):
//
//   Engine::RegisterCondition<IsReady>(registry, "IsReady").Field("IsReadyObject", &IsReady::IsReadyObject);
//
// Fields of type GraphParam<T> take a fixed value or a binding (GraphParam.h); other fields are plain
// editor values read by their FieldCodec. The entry is a record whose Create makes a fresh task (a
// GraphTaskMaker) and which implements the interface "GraphCondition" or "GraphAction"; only the graph
// loader creates tasks, and task types are not meant to be used as fields of other records.
#pragma once

#include "platform/content/Registry.h"
#include "platform/graph/GraphTask.h"

#include <memory>
#include <string>

namespace Engine {

/// What a task type's Create makes: the task, and the same object as the registered C++ type (the
/// address its fields are read through).
struct GraphTaskMaker {
  std::unique_ptr<GraphTask> Task;
  void* Self = nullptr;
};

namespace GraphDetail {
template <typename T, typename Base>
TypeRegistrar<T> RegisterTask(Registry& registry, std::string name, std::string interfaceName) {
  static_assert(std::is_base_of_v<Base, T>, "the task type must derive from its base");
  static_assert(std::is_default_constructible_v<T>, "tasks made from content need a default constructor");
  TypeRegistrar<T> registrar = registry.Record<T>(std::move(name));
  registrar.SetCreate([] {
    auto made = std::make_shared<GraphTaskMaker>();
    auto task = std::make_unique<T>();
    made->Self = task.get();
    made->Task = std::move(task);
    return std::static_pointer_cast<void>(made);
  });
  registrar.template Implements<Base>(std::move(interfaceName));
  return registrar;
}
}  // namespace GraphDetail

/// Registers a condition type; add its parameters with .Field.
template <typename T>
TypeRegistrar<T> RegisterCondition(Registry& registry, std::string name) {
  return GraphDetail::RegisterTask<T, GraphCondition>(registry, std::move(name), "GraphCondition");
}

/// Registers an action type; add its parameters with .Field.
template <typename T>
TypeRegistrar<T> RegisterAction(Registry& registry, std::string name) {
  return GraphDetail::RegisterTask<T, GraphAction>(registry, std::move(name), "GraphAction");
}

/// Whether a registered type is a condition or an action type (or neither).
enum class TaskKind { None, Condition, Action };
TaskKind TaskKindOf(const TypeInfo& type);

/// Registers the owner component "GraphOwner" (its graph in the member "_graph"), the runtime's
/// generic conditions "CheckBoolean" and "CheckInteger" (with the enum "IntComparison"), the stock
/// actions (StockTasks.h) and the tasks on variables (VariableTasks.h).
void RegisterGraphTypes(Registry& registry);

}  // namespace Engine
