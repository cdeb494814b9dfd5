// SetLocalPosition: a graph action that sets an element's local position; it ends with success at once.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class SetLocalPosition : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> RectTransform;
  Engine::GraphParam<Engine::Vector3> LocalPosition;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
