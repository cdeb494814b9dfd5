// EnableMonoBehavior: a graph action that switches a component's own enabled flag.
#pragma once

#include "platform/graph/GraphTask.h"

namespace Vexalo {

class EnableMonoBehavior : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::Component>> behavior;
  Engine::GraphParam<bool> enable{true};

  /// "{0} {1}": "Enable" or "Disable" by the current value of `enable`, then the component.
  std::string Description() const override;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
