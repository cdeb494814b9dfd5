// PersistentSwipe: a control the player slides sideways. SwipePart is its position as a fraction 0..1
// of its travel; only horizontal finger travel counts (_maxDistance full-screen units move it from 0
// to 1, leftwards instead with _rightToLeft), and each drag continues from where the last one left
// it. OnDragged reports the new value after every drag step, OnRelease the end of a drag.
//
// The finger point (input/FingerPoint.h) is clamped into _swipeClampArea (or _rt when unset): its
// rectangle about its pivot, taken on creation, without its anchored position. _maxDistance must be
// positive.
#pragma once

#include "input/InputTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

class PersistentSwipe : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
 public:
  /// A drag ended.
  Engine::Event<> OnRelease;
  /// The new SwipePart after every drag step.
  Engine::Event<float> OnDragged;

  /// True from pointer down to pointer up.
  bool Dragging() const { return _dragging; }
  /// The control's position, 0 to 1.
  float SwipePart() const { return _swipePart; }

  /// Puts the control back at its start fraction (no event).
  void ReturnToDefault() { _swipePart = _startDistancePart; }

  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  /// The finger point clamped into the area.
  Engine::Vector2 PointerPositionClamped(Engine::Vector2 screenPosition) const;

  bool _dragging = false;
  float _swipePart = 0.0f;
  Engine::Ref<Engine::UiRect> _fullscreen;
  Engine::Ref<Engine::UiRect> _rt;
  Engine::Ref<Engine::UiRect> _swipeClampArea;
  float _startDistancePart = 0.0f;
  float _maxDistance = 1.0f;
  bool _rightToLeft = false;
  bool _resetOnEnable = false;
  Engine::Vector2 _pointerStartPosition;
  float _distanceSwipedStartValue = 0.0f;
  Engine::Vector2 _fullscreenRtSize;
  Engine::Vector2 _swipeAreaMax;
  Engine::Vector2 _swipeAreaMin;
};
