// RectTransformInArea: a polling graph condition on where an element is.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

/// Holds while the anchored position lies strictly inside (CheckAreaMin, CheckAreaMax): the border is
/// outside.
class RectTransformInArea : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> RectTransform;
  Engine::Vector2 CheckAreaMin;
  Engine::Vector2 CheckAreaMax;

  /// "{0} position in '{1}' - '{2}'".
  std::string Description() const override;

 protected:
  bool OnCheck() override;
};

}  // namespace Vexalo
