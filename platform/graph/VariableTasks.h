// VariableTasks: general-purpose tasks on graph variables, beside the conditions CheckBoolean
// (CheckBoolean.h) and CheckInteger (CheckInteger.h) and the stock actions (StockTasks.h):
//
// - action "SetBool": writes Value into the bool variable that Variable is bound to, and ends at once
//   (a graph clears a flag that a component set, say).
#pragma once

#include "platform/graph/GraphTask.h"

#include <string>

namespace Engine {

class SetBool final : public GraphAction {
 public:
  GraphParam<bool> Variable;
  bool Value = false;

  /// "{0} = {1}": Variable, Value.
  std::string Description() const override;

 protected:
  void OnExecute() override;
};

/// Registers SetBool under its name.
void RegisterVariableTasks(Registry& registry);

}  // namespace Engine
