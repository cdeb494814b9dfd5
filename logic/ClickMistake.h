// ClickMistake: reports a tap on a wrong picture. It sits on the picture's own node (which must catch
// touches) and shows the level's mistake marker when the picture is clicked: at the finger with
// _precisePosition, else on the picture itself. With _skipMistakeIfDragged a press that turned into a
// drag reports nothing, even when it is released over the picture.
#pragma once

#include "logic/LogicTypes.h"
#include "logic/UserMistakeMarker.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

class ClickMistake : public Engine::Component,
                     public Engine::IPointerClickHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
 public:
  void OnPointerClick(const Engine::PointerEvent& event) override;
  /// The event system hands begin and end drag only to a drag handler, so it takes the drag (and
  /// ignores its moves) to see whether a press became a drag.
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;

  /// True between begin drag and end drag.
  bool Dragging() const { return _dragging; }

 private:
  friend void Vexalo::RegisterLogicTypes(Engine::Registry&);

  Engine::Ref<Vexalo::UserMistakeMarker> _mistakeMarker;
  bool _precisePosition = false;
  bool _skipMistakeIfDragged = false;
  bool _dragging = false;
};
