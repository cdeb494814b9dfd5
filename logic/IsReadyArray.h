// IsReadyArray: a graph condition that holds while every IsReadyComponent of a list of objects is
// ready. The markers are collected when the condition is enabled (objects without one are skipped)
// and only the collected markers are read at each check; with none collected it holds.
#pragma once

#include "logic/IsReadyComponent.h"
#include "logic/RectTransformObject.h"
#include "platform/graph/GraphTask.h"

#include <vector>

namespace Vexalo {

class IsReadyArray : public Engine::GraphCondition {
 public:
  std::vector<RectTransformObject> IsReadyObjects;

 protected:
  void OnEnable() override;
  bool OnCheck() override;

 private:
  std::vector<Engine::Ref<IsReadyComponent>> _isReadyComponents;
};

}  // namespace Vexalo
