// DragDropRemoveComponentOnTarget: when its node's DragDropObject is dropped on any target, destroys
// _componentToRemove (if set).
#pragma once

#include "input/DropReaction.h"

/// A reference to a component of any type. Content names it as any component reference
/// ({"node": path, "type": TypeName} or a path: the node's first component).
struct AnyComponentRef {
  Engine::Ref<Engine::Component> Target;
};

class DragDropRemoveComponentOnTarget : public DropReaction {
 protected:
  void OnDroppedOnTarget(DragDropObject& dragObject, DragDropTarget& dragTarget) override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  AnyComponentRef _componentToRemove;
};
