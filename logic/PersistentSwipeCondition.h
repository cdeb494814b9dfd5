// PersistentSwipeCondition: a polling graph condition on a persistent swipe control's position
// (SwipePart): below PartRequired with Less, above it without (strict both ways).
#pragma once

#include "input/PersistentSwipe.h"
#include "platform/graph/GraphTask.h"

namespace Vexalo {

class PersistentSwipeCondition : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<::PersistentSwipe>> SwipeObject;
  Engine::GraphParam<float> PartRequired;
  Engine::GraphParam<bool> Less;

  /// "{0} swiped {1} {2}": SwipeObject, "<" or ">", PartRequired.
  std::string Description() const override;

 protected:
  bool OnCheck() override;
};

}  // namespace Vexalo
