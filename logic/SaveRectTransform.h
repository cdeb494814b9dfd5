// SaveRectTransform: a graph action that stores an element into a parameter (as a rule bound to a
// graph variable, which other tasks then read); it ends with success at once.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class SaveRectTransform : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> GameObject;
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> SaveTo;

  /// "Save {0} to {1}".
  std::string Description() const override;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
