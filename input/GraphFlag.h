// SetGraphFlag: how level components write a bool variable of their level's graph by name. A graph
// without a bool variable of that name is a fault of the level's content: it is logged with the
// writer's node, and nothing is written.
#pragma once

#include "platform/graph/GraphOwner.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneNode.h"

#include <string_view>

namespace Vexalo {

inline void SetGraphFlag(Engine::GraphOwner* blackboard, std::string_view name, bool value,
                         const Engine::SceneNode& writer) {
  if (blackboard != nullptr && blackboard->SetParameter<bool>(name, value)) return;
  Engine::Log::Error("\"{}\": the level graph has no bool variable \"{}\"", writer.Path(), name);
}

}  // namespace Vexalo
