// MoveOnDrop: when _dragDropObject is dropped on _dropTarget, stops the object being dragged again,
// hides _winObject and slides _rt linearly onto _moveTarget's anchored position over _duration
// seconds of game time (landing on where _moveTarget is at the end). Drops on other targets do nothing.
#pragma once

#include "input/DragDropObject.h"
#include "input/DragDropTarget.h"
#include "input/InputTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/UiRect.h"

class MoveOnDrop : public Engine::Component {
 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  void DroppedOnTarget(DragDropObject& dragObject, DragDropTarget& dragTarget);
  Engine::Routine MoveRoutine();

  Engine::Ref<Engine::UiRect> _rt;
  Engine::Ref<DragDropObject> _dragDropObject;
  Engine::Ref<Engine::UiRect> _moveTarget;
  Engine::Ref<DragDropTarget> _dropTarget;
  Engine::Ref<Engine::SceneNode> _winObject;
  float _duration = 0.0f;
};
