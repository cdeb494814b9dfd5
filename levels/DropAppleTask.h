// DropAppleTask: a graph action that drops an apple (AppleFallTarget::MoveToTarget) and ends with
// success at once; the fall goes on by itself.
#pragma once

#include "levels/AppleFallTarget.h"
#include "platform/graph/GraphTask.h"

namespace Vexalo {

class DropAppleTask final : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<AppleFallTarget>> apple;

  /// "Drop {0}".
  std::string Description() const override;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
