// CompareIdComponent: a graph condition that holds when both objects carry an IdComponent with equal
// ids (false when either has none).
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class CompareIdComponent : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> Object1;
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> Object2;

  /// "Compare {0} to {1}".
  std::string Description() const override;

 protected:
  bool OnCheck() override;
};

}  // namespace Vexalo
