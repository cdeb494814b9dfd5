// SandclockRotatePart: one half of the hourglass that the player turns with two fingers (see
// SandclockController). It counts the pointers down on it, reports when it becomes touched or
// untouched (OnTouched), keeps the last pointer event it saw (PointerData) and reports every drag
// step of a finger on it (OnDragged) with the offset between the element and the finger measured at
// the last press (anchored position of _rectTransform minus the full-screen finger point,
// input/FingerPoint.h).
#pragma once

#include "input/InputTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

class SandclockRotatePart : public Engine::Component,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler,
                            public Engine::IDragHandler {
 public:
  /// The part became touched (true) or untouched (false).
  Engine::Event<bool> OnTouched;
  /// A finger on this part moved: the event and the offset measured at the last press.
  Engine::Event<const Engine::PointerEvent&, Engine::Vector2> OnDragged;

  /// The last pointer event seen by this part (press or drag step).
  Engine::PointerEvent PointerData;
  /// At least one pointer is down on this part.
  bool Touching = false;

  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  /// Raises OnTouched when the pointer count crosses between 0 and more.
  void UpdateTouch();

  Engine::Ref<Engine::UiRect> _fullScreenParent;
  Engine::Ref<Engine::UiRect> _rectTransform;
  int _touches = 0;
  Engine::Vector2 _dragOffset;
};
