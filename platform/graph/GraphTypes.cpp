#include "platform/graph/GraphTypes.h"

#include "platform/graph/CheckBoolean.h"
#include "platform/graph/GraphOwner.h"
#include "platform/graph/StockTasks.h"
#include "platform/graph/VariableTasks.h"

namespace Engine {

void RegisterGraphTypes(Registry& registry) {
  registry.Component<GraphOwner>("GraphOwner").Field("_graph", &GraphOwner::_graph);
  RegisterCondition<CheckBoolean>(registry, "CheckBoolean")
      .Field("Value", &CheckBoolean::Value)
      .Field("Expected", &CheckBoolean::Expected);
  RegisterStockTasks(registry);
  RegisterVariableTasks(registry);
}

}  // namespace Engine
