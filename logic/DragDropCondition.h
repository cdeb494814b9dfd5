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

namespace Vexalo {

class DragDropCondition : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<::DragDropObject>> DragDropObject;
  Engine::GraphParam<bool> ResetTrigger;

  /// "{0} event".
  std::string Description() const override;
  ~DragDropCondition() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool OnCheck() override;

 private:
  void Dropped(::DragDropObject& dragObject, DragDropTarget& dragTarget);
  void Unsubscribe();

  bool _triggered = false;
  /// The object subscribed to (the parameter may be rebound meanwhile).
  Engine::Ref<::DragDropObject> _subscribed;
};

}  // namespace Vexalo
