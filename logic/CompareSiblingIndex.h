// CompareSiblingIndex: a polling graph condition on the order of two siblings.
#pragma once

#include "platform/graph/GraphTask.h"

namespace Vexalo {

/// Holds while Transform1's sibling index is below (Less) or above (not Less) Transform2's; equal
/// indices never hold.
class CompareSiblingIndex : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<Engine::SceneNode>> Transform1;
  Engine::GraphParam<Engine::Ref<Engine::SceneNode>> Transform2;
  Engine::GraphParam<bool> Less;

  /// "{0} index {1} {2}": Transform1, "<" or ">", Transform2.
  std::string Description() const override;

 protected:
  bool OnCheck() override;
};

}  // namespace Vexalo
