// SetAsFirstSibling: a graph action that moves an element's node to the first sibling index (drawn
// below its siblings); it ends with success at once.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class SetAsFirstSibling : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> RectTransform;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
