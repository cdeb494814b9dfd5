// AllGameObjectsDisabled: a polling graph condition on whether objects are switched off.
#pragma once

#include "platform/graph/GraphTask.h"

#include <vector>

namespace Vexalo {

/// Holds while no node of the list is active in the hierarchy (parents included); an empty list
/// holds. Each entry may be a fixed node or a graph variable.
class AllGameObjectsDisabled : public Engine::GraphCondition {
 public:
  std::vector<Engine::GraphParam<Engine::Ref<Engine::SceneNode>>> GameObjects;

 protected:
  bool OnCheck() override;
};

}  // namespace Vexalo
