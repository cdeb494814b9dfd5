// DragDropRemoveComponentOnTarget: when its node's DragDropObject is dropped on any target, destroys
// _componentToRemove (if set).
#pragma once

#include "input/DropReaction.h"

class DragDropRemoveComponentOnTarget : public DropReaction {
 protected:
  void OnDroppedOnTarget(DragDropObject& dragObject, DragDropTarget& dragTarget) override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  /// Any component: content names it {"node": path, "type": TypeName} (a bare path: the node's first).
  Engine::Ref<Engine::Component> _componentToRemove;
};
