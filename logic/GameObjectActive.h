// GameObjectActive: a graph condition on a node's own active flag (not the effective one through
// its parents), negated when Reverse is set.
#pragma once

#include "platform/graph/GraphTask.h"

namespace Vexalo {

class GameObjectActive : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<Engine::SceneNode>> GameObject;
  bool Reverse = false;

  /// "{0} {1} active": the node, "is not" when Reverse else "is".
  std::string Description() const override;

 protected:
  bool OnCheck() override;
};

}  // namespace Vexalo
