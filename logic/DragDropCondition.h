// DragDropCondition: a latching graph condition that holds after the drag-and-drop object was
// dropped on a target.
//
// Enable subscribes to DroppedOnTarget (the latch is kept); a drop sets the latch and, unless
// ResetTrigger, unsubscribes (so the condition stays true for the rest of the graph's life, across
// disable and enable). Check returns the latch and, with ResetTrigger, consumes it: true once per
// drop. Disable unsubscribes and keeps the latch.
#pragma once

#include "input/DragDropObject.h"
#include "platform/graph/GraphTask.h"
#include "platform/scene/Connection.h"

namespace Vexalo {

class DragDropCondition : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<::DragDropObject>> DragDropObject;
  Engine::GraphParam<bool> ResetTrigger;

  /// "{0} event".
  std::string Description() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool OnCheck() override;

 private:
  void Dropped(::DragDropObject& dragObject, DragDropTarget& dragTarget);

  bool _triggered = false;
  /// To the object's event (the parameter may be rebound meanwhile); dropped with the condition.
  Engine::Connection _subscription;
};

}  // namespace Vexalo
