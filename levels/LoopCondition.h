// LoopCondition: a graph condition that holds once the pearl loop of a PearlDragHandler is closed.
#pragma once

#include "levels/PearlDragHandler.h"
#include "platform/graph/GraphTask.h"

namespace Vexalo {

class LoopCondition final : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<PearlDragHandler>> Pearl;

  /// "{0} loop complete".
  std::string Description() const override;

 protected:
  bool OnCheck() override;
};

}  // namespace Vexalo
