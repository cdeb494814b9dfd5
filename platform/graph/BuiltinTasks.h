// The graph runtime's own general tasks, which any level graph may use beside the game's (and beside
// CheckBoolean, CheckBoolean.h):
//   Wait           action: ends with success once Seconds of game time have passed (at once for 0 or less)
//   CheckInt       condition: holds while Value (bind it to an int variable) is at least AtLeast
//   SetBool        action: writes Value into the bool variable Variable is bound to, ends at once
//   InvokeMethods  action: calls the content-wired methods of Calls in order, ends at once
// InvokeMethods is how a graph calls a component's content-callable operations (the ones registered
// with .Method), written like a button's click list: [{"node": path, "type": T, "method": name}, ...].
#pragma once

#include "platform/content/ContentEvent.h"
#include "platform/graph/GraphTask.h"

namespace Engine {

class Wait final : public GraphAction {
 public:
  GraphParam<float> Seconds{1.0f};

  /// "Wait {0} sec."
  std::string Description() const override;

 protected:
  void OnExecute() override;

 private:
  Routine WaitRoutine(double seconds);
};

class CheckInt final : public GraphCondition {
 public:
  GraphParam<int> Value;
  int AtLeast = 0;

  /// "{0} >= {1}"
  std::string Description() const override;

 protected:
  bool OnCheck() override { return Read(Value) >= AtLeast; }
};

class SetBool final : public GraphAction {
 public:
  GraphParam<bool> Variable;
  bool Value = false;

  /// "{0} = {1}"
  std::string Description() const override;

 protected:
  void OnExecute() override;
};

class InvokeMethods final : public GraphAction {
 public:
  ContentEvent<> Calls;

  /// "Call Node.Method, ..." for each wired call.
  std::string Description() const override;

 protected:
  void OnExecute() override;
};

/// Registers the four tasks above.
void RegisterBuiltinTasks(Registry& registry);

}  // namespace Engine
