// RubArea: an element the player rubs back and forth. Every drag step inside the rub area adds the
// finger's travel (full-screen units, input/FingerPoint.h) over _rubDistance to RubPart, which
// therefore measures total travel rather than coverage and is not limited to 1; OnRubbed reports
// the new value after every counted step.
//
// The area is _rubClampArea (or _rt when unset): its rectangle offset by its anchored position,
// taken on creation. A step counts only while the unclamped finger point is strictly inside the
// area; steps outside are dropped without moving the last counted point, so the first step back
// inside adds the straight distance from the last point counted inside. _rubDistance must be
// positive.
#pragma once

#include "input/InputTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

class RubArea : public Engine::Component,
                public Engine::IBeginDragHandler,
                public Engine::IDragHandler,
                public Engine::IEndDragHandler {
 public:
  /// The new RubPart after every counted drag step.
  Engine::Event<float> OnRubbed;

  /// Accumulated rubbing, in multiples of _rubDistance.
  float RubPart() const { return _rubPart; }

  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  /// The finger point without clamping.
  Engine::Vector2 PointerPosition(Engine::Vector2 screenPosition) const;
  /// The finger point clamped into the area.
  Engine::Vector2 PointerPositionClamped(Engine::Vector2 screenPosition) const;
  /// Strictly inside the area on all four sides.
  bool Inside(Engine::Vector2 point) const;

  float _rubPart = 0.0f;
  Engine::Ref<Engine::UiRect> _fullscreen;
  Engine::Ref<Engine::UiRect> _rt;
  Engine::Ref<Engine::UiRect> _rubClampArea;
  float _rubDistance = 1.0f;
  bool _resetOnEnable = false;
  bool _resetOnEndDrag = false;
  Engine::Vector2 _pointerPrevPosition;
  Engine::Vector2 _fullscreenRtSize;
  Engine::Vector2 _swipeAreaMax;
  Engine::Vector2 _swipeAreaMin;
};
