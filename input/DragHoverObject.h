// DragHoverObject: a picture the player drags and holds over a place. It follows the finger like a
// DragDropObject and measures how long it stays in _target's range (anchored positions: pair it with
// a rectangle target) while the finger is down; after _hoverDuration seconds of game time it raises
// OnHover, once per drag. Leaving the range restarts the full duration. Every drag ends with OnRelease.
//
// Timing: the end time is set in the frame the element is first seen in range, and OnHover comes in
// the first frame whose game time is strictly later, so never in the frame of entry.
#pragma once

#include "input/DragDropTarget.h"
#include "input/InputTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

#include <optional>

class DragHoverObject : public Engine::Component,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
 public:
  /// The element stayed in range for _hoverDuration.
  Engine::Event<> OnHover;
  /// The drag ended.
  Engine::Event<> OnRelease;

  /// True from begin drag to end drag.
  bool Dragging() const { return _dragging; }
  /// The place to hover over.
  DragDropTarget* Target() const { return _target.Get(); }
  /// While dragged: whether the element is in the target's range now (the timer's own test).
  bool InRange() const;
  /// How far the hold has come in this drag, 0 to 1: 0 while out of range, the elapsed share of
  /// _hoverDuration while the timer runs, 1 once OnHover has fired.
  float HoverProgress() const;

  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;

 protected:
  void Start() override;
  /// The hover timer.
  void Update() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  Engine::Vector2 FingerPointOf(const Engine::PointerEvent& event) const;

  bool _dragging = false;
  Engine::Ref<Engine::UiRect> _fullScreenParent;
  Engine::Ref<Engine::UiRect> _rectTransform;
  Engine::Ref<DragDropTarget> _target;
  float _range = 0.0f;
  bool _setLastSiblingOnDrag = false;
  float _hoverDuration = 0.0f;
  bool _returnOnRelease = false;
  bool _hoverComplete = false;
  Engine::Vector3 _positionDefault;
  Engine::Vector2 _dragOffset;
  std::optional<double> _hoverEndTime;  // game time; empty while out of range
};
