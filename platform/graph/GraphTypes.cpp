#include "platform/graph/GraphTypes.h"

#include "platform/graph/BuiltinTasks.h"
#include "platform/graph/GraphOwner.h"

namespace Engine {

void RegisterGraphTypes(Registry& registry) {
  registry.Component<GraphOwner>("GraphOwner").Field("_graph", &GraphOwner::_graph);
  RegisterBuiltinTasks(registry);
}

}  // namespace Engine
