/*
 * Ties the names written in graph content to C++ types, members and enum values, so changing one
 * of these strings breaks the files that use it.
 */
#include "platform/graph/GraphTypes.h"

#include "platform/graph/CheckBoolean.h"
#include "platform/graph/CheckInteger.h"
#include "platform/graph/GraphOwner.h"
#include "platform/graph/StockTasks.h"
#include "platform/graph/VariableTasks.h"

namespace Engine {

void RegisterGraphTypes(Registry& registry) {
  // The member is private; GraphOwner befriends this function so that its pointer can be taken
  // here.
  registry.Component<GraphOwner>("GraphOwner").Field("_graph", &GraphOwner::_graph);
  RegisterCondition<CheckBoolean>(registry, "CheckBoolean")
      .Field("Value", &CheckBoolean::Value)
      .Field("Expected", &CheckBoolean::Expected);
  registry.Enum<IntComparison>("IntComparison")
      .Value("Equal", IntComparison::Equal)
      .Value("NotEqual", IntComparison::NotEqual)
      .Value("Greater", IntComparison::Greater)
      .Value("GreaterOrEqual", IntComparison::GreaterOrEqual)
      .Value("Less", IntComparison::Less)
      .Value("LessOrEqual", IntComparison::LessOrEqual);
  RegisterCondition<CheckInteger>(registry, "CheckInteger")
      .Field("Value", &CheckInteger::Value)
      .Field("Comparison", &CheckInteger::Comparison)
      .Field("CompareTo", &CheckInteger::CompareTo);
  // These calls add further tasks to the same registry, so their names must not clash with those
  // above.
  RegisterStockTasks(registry);
  RegisterVariableTasks(registry);
}

}  // namespace Engine
