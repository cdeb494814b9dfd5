// RubCondition: a latching graph condition that holds once the rub area has been rubbed more than
// RubRequired rub distances (strictly: a report of exactly RubRequired does not fire).
//
// Enable clears the latch and subscribes to the area's OnRubbed; the first qualifying report sets
// the latch and unsubscribes, so it fires once per activation. Check returns the latch. Disable
// clears the latch and unsubscribes.
#pragma once

#include "input/RubArea.h"
#include "platform/graph/GraphTask.h"
#include "platform/scene/Connection.h"

namespace Vexalo {

class RubCondition : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<::RubArea>> RubObject;
  Engine::GraphParam<float> RubRequired{1.0f};

  /// "{0} rubbed > {1}": RubObject, RubRequired.
  std::string Description() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool OnCheck() override;

 private:
  void Rubbed(float rubPart);

  bool _triggered = false;
  /// To the area's OnRubbed (the parameter may be rebound meanwhile); dropped with the condition.
  Engine::Connection _subscription;
};

}  // namespace Vexalo
