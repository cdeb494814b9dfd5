// StockTasks: the general-purpose actions every graph can use, beside the game's own (the generic
// conditions on a bool and on an int variable are CheckBoolean.h and CheckInteger.h):
//
// - action "Wait": ends after waitTime seconds of game time (stands still at time scale 0).
// - action "ExecuteFunction": calls content-callable methods, in list order, and ends at once:
//   "functions": [{"node": path, "type": TypeName, "method": name}, ...] (ContentEvent.h).
#pragma once

#include "platform/content/ContentEvent.h"
#include "platform/graph/GraphTask.h"
#include "platform/scene/Routine.h"

namespace Engine {

class Wait final : public GraphAction {
 public:
  GraphParam<float> waitTime{1.0f};

  /// "Wait {0} sec.".
  std::string Description() const override;

 protected:
  void OnExecute() override;

 private:
  Routine Waiting(double seconds);
};

class ExecuteFunction final : public GraphAction {
 public:
  ContentEvent<> functions;

  /// "Call Type.Method, ..." for each entry.
  std::string Description() const override;

 protected:
  void OnExecute() override;
};

/// Registers both under their names.
void RegisterStockTasks(Registry& registry);

}  // namespace Engine
