// IsReady: a graph condition that holds while the object's IsReadyComponent is ready.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class IsReady : public Engine::GraphCondition {
 public:
  /// The object; false when it has no IsReadyComponent.
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> IsReadyObject;

 protected:
  bool OnCheck() override;
};

}  // namespace Vexalo
