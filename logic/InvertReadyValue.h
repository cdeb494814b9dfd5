// InvertReadyValue: a graph action that flips the Ready flag of an object's IsReadyComponent. Without one
// it writes "<variable> doesn't contain IsReadyComponent" to the error log (the name of the variable
// RectTransform is bound to; empty for a fixed value, so the line then begins with the blank) and
// changes nothing. It ends with success at once.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class InvertReadyValue : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> RectTransform;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
