// DragAndPointerSettings: a graph action that switches CanDrag of an object's DragAndPointerEvents.
// Without one it writes "<variable> doesn't contain DragAndPointerEvents component" to the error log
// (the variable RectTransform is bound to; empty for a fixed value) and changes nothing. It ends with
// success at once.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class DragAndPointerSettings : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> RectTransform;
  bool CanDrag = false;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
