// SwipeCondition: a polling graph condition on how far a swipe object is along its track
// (DragPorition): below PartRequired with Less, above it without (strict both ways). It is false
// while the object has no portion yet (a swipe object whose node has never been active).
#pragma once

#include "input/SwipeObjectBase.h"
#include "platform/graph/GraphTask.h"

namespace Vexalo {

class SwipeCondition : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<::SwipeObjectBase>> SwipeObject;
  Engine::GraphParam<float> PartRequired;
  Engine::GraphParam<bool> Less;

  /// "{0} swiped {1} {2}": SwipeObject, "<" or ">", PartRequired.
  std::string Description() const override;

 protected:
  bool OnCheck() override;
};

}  // namespace Vexalo
