#include "platform/graph/GraphTypes.h"

#include "platform/graph/GraphOwner.h"
#include "platform/graph/StockTasks.h"

namespace Engine {

void RegisterGraphTypes(Registry& registry) {
  registry.Component<GraphOwner>("GraphOwner").Field("_graph", &GraphOwner::_graph);
  RegisterStockTasks(registry);
}

}  // namespace Engine
