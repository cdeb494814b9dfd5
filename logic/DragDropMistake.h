// DragDropMistake: reports a picture dropped where no target takes it. While enabled it listens to
// the MissedDrop of _dragDropObject and shows the mistake marker under the finger; with _autoReturn
// the picture is sent back (Return) once the marker begins to fade. Without an object it listens to
// nothing.
#pragma once

#include "input/DragDropObject.h"
#include "logic/LogicTypes.h"
#include "logic/UserMistakeMarker.h"
#include "platform/scene/Component.h"

class DragDropMistake : public Engine::Component {
 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterLogicTypes(Engine::Registry&);

  void Missed(DragDropObject& dragObject, const Engine::PointerEvent& eventData);

  Engine::Ref<DragDropObject> _dragDropObject;
  Engine::Ref<Vexalo::UserMistakeMarker> _mistakeMarker;
  bool _autoReturn = false;
};
