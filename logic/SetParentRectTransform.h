// SetParentRectTransform: a graph action that moves an element under another, keeping its world
// position; it ends with success at once.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class SetParentRectTransform : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> Object;
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> Target;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
