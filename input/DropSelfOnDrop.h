// DropSelfOnDrop: the first time _dropTarget accepts any object, reports _dropObject as dropped on
// _dropTarget too (DragDropObject::ForceDrop), so that whoever listens to _dropObject learns of it.
// It fires once.
#pragma once

#include "input/DragDropObject.h"
#include "input/DragDropTarget.h"
#include "input/InputTypes.h"
#include "platform/scene/Component.h"

class DropSelfOnDrop : public Engine::Component {
 protected:
  void Start() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  void ObjectDropped(DragDropObject& dragObject, DragDropTarget& dragTarget);

  Engine::Ref<DragDropTarget> _dropTarget;
  Engine::Ref<DragDropObject> _dropObject;
  Engine::Connection _subscription;  // to the target, until it fires (or this is freed)
};
