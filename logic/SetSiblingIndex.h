// SetSiblingIndex: a graph action that sets an element's sibling index; it ends with success at once.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class SetSiblingIndex : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> RectTransform;
  int Value = 0;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
