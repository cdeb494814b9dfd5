// SetLastSibling: a graph action that moves an element's node to the last sibling index (drawn above
// its siblings); it ends with success at once.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class SetLastSibling : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> RectTransform;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
