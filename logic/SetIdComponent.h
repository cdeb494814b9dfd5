// SetIdComponent: a graph action that sets the Id of an object's IdComponent (nothing, silently,
// when it has none).
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class SetIdComponent : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> IdComponent;
  Engine::GraphParam<int> Value;

  /// "Set {0} to {1}": the current value of Value, then the IdComponent parameter.
  std::string Description() const override;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
