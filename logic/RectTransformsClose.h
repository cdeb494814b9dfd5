// RectTransformsClose: a polling graph condition on how close two elements are.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

/// Holds while d = anchored position of RectTransform2 − that of RectTransform1 passes the optional
/// one-sided offset tests (d.x ≥ MinOffsetX, d.y ≥ MinOffsetY) and d.x² + d.y² ≤ CheckDistance² (the
/// border counts as close). CheckDistance is squared once, at init.
class RectTransformsClose : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> RectTransform1;
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> RectTransform2;
  Engine::GraphParam<float> CheckDistance;
  Engine::GraphParam<bool> UseMinOffsetX;
  Engine::GraphParam<float> MinOffsetX;
  Engine::GraphParam<bool> UseMinOffsetY;
  Engine::GraphParam<float> MinOffsetY;

  /// "{0} to {1} distance < {2}".
  std::string Description() const override;

 protected:
  std::string OnInit() override;
  bool OnCheck() override;

 private:
  float _distSqr = 0.0f;
};

}  // namespace Vexalo
