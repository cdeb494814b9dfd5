// DragDropMistakeDelayedRelease: reports a missed drop of the picture on its own node and sends the
// picture back _delayBeforeRelease seconds later (game time), whatever the marker's own timing. The
// marker shows under the finger. Without a DragDropObject on its node it listens to nothing.
#pragma once

#include "input/DragDropObject.h"
#include "logic/LogicTypes.h"
#include "logic/UserMistakeMarker.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

class DragDropMistakeDelayedRelease : public Engine::Component {
 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterLogicTypes(Engine::Registry&);

  void Missed(DragDropObject& dragObject, const Engine::PointerEvent& eventData);
  Engine::Routine ReleaseCoroutine(Engine::Ref<DragDropObject> dragObject, Engine::PointerEvent eventData);

  float _delayBeforeRelease = 0.0f;
  Engine::Ref<Vexalo::UserMistakeMarker> _userMistakeMarker;
  Engine::Ref<DragDropObject> _dragDropObject;
};
