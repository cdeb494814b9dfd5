// WaitDragging: a graph action that holds the graph while the player drags an object: its routine
// ends the action with success at the first step (the one in execute included) that finds the
// object not being dragged, and otherwise waits one frame.
#pragma once

#include "input/DragDropObject.h"
#include "platform/graph/GraphTask.h"

namespace Vexalo {

class WaitDragging : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<::DragDropObject>> DragDropObject;

  /// "Wait for {0} drag".
  std::string Description() const override;

 protected:
  void OnExecute() override;

 private:
  Engine::Routine WaitRoutine();
};

}  // namespace Vexalo
