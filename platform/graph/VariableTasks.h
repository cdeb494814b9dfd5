// VariableTasks: general-purpose tasks on graph variables, beside CheckBoolean (CheckBoolean.h) and
// the stock actions (StockTasks.h):
//
// - action "SetBool": writes Value into the bool variable that Variable is bound to, and ends at once
//   (a graph clears a flag that a component set, say).
// - condition "CheckInt": holds while Value (usually bound to an int variable a component counts
//   into) is at least AtLeast.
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

class CheckInt final : public GraphCondition {
 public:
  GraphParam<int> Value;
  int AtLeast = 0;

  /// "{0} >= {1}": Value, AtLeast.
  std::string Description() const override;

 protected:
  bool OnCheck() override { return Read(Value) >= AtLeast; }
};

/// Registers both under their names.
void RegisterVariableTasks(Registry& registry);

}  // namespace Engine
