// SetIsReadyValue: a graph action that sets the Ready flag of an object's IsReadyComponent to Value.
// Without one it writes "<variable> doesn't contain IsReadyComponent" to the error log (the name of
// the variable RectTransform is bound to; empty for a fixed value) and changes nothing. It ends with
// success at once.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class SetIsReadyValue : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> RectTransform;
  bool Value = false;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
