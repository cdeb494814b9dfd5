// DrawSwipeCondition: a graph condition that holds from the first stroke its checker judged right
// (OnSuccess of SwipeChecker) for the rest of the graph's life. It listens while enabled; neither
// enable nor disable clears the latch.
#pragma once

#include "input/SwipeDrawCheckerBase.h"
#include "platform/graph/GraphTask.h"
#include "platform/scene/Connection.h"

namespace Vexalo {

class DrawSwipeCondition : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<SwipeDrawCheckerBase>> SwipeChecker;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool OnCheck() override;

 private:
  void Succeeded();

  bool _triggered = false;
  Engine::Connection _subscription;
};

}  // namespace Vexalo
