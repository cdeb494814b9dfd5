// SetPosition: a graph action that moves an element to another's world position; it ends with
// success at once.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class SetPosition : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> RectTransform;
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> Target;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
