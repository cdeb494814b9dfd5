// DragDropTargetedMistake: reports a picture dropped on one particular wrong place, _mistakeTarget.
//
// Missed-drop mode (_checkProperDrop off): on a missed drop the mistake target is asked whether it
// takes the picture (TryDropObject, which also raises the target's own ObjectDropped). Taken: the
// marker shows under the finger, and with _autoReturn the picture goes back when the marker begins to
// fade. Not taken: with _autoReturn the picture goes back at once, without a marker; else nothing.
//
// Proper-drop mode (_checkProperDrop on): the mistake target is one of the picture's own targets, so
// the picture is accepted there; that acceptance is the mistake. The marker shows on the picture,
// which goes back when the marker begins to fade with _autoReturn.
//
// Without _dragDropObject it listens to nothing.
#pragma once

#include "input/DragDropObject.h"
#include "input/DragDropTarget.h"
#include "logic/LogicTypes.h"
#include "logic/UserMistakeMarker.h"
#include "platform/scene/Component.h"

class DragDropTargetedMistake : public Engine::Component {
 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterLogicTypes(Engine::Registry&);

  void Missed(DragDropObject& dragObject, const Engine::PointerEvent& eventData);
  void Dropped(DragDropObject& dragObject, DragDropTarget& target);

  Engine::Ref<DragDropObject> _dragDropObject;
  Engine::Ref<DragDropTarget> _mistakeTarget;
  Engine::Ref<Vexalo::UserMistakeMarker> _mistakeMarker;
  bool _autoReturn = false;
  bool _checkProperDrop = false;
};
