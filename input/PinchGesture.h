// PinchGesture: an element the player spreads two fingers apart on. It counts its own pointer downs
// and ups; whenever the count changes a new phase begins, and a phase with exactly two fingers down
// takes the distance between the platform's touches 0 and 1 as its start. On a drag step of such a
// phase, once that distance has grown by more than _distance screen pixels, _onPinch is invoked,
// once per phase. Bringing the fingers together never fires; a third finger stops the pinch, and
// lifting it starts a new two-finger phase with a fresh start distance.
//
// The two touches read are the platform's first two, which are the two fingers on this element when
// nothing else is touched. A two-finger count with fewer than two touches listed (a finger on the
// element whose touch has already gone) starts no phase.
#pragma once

#include "input/InputTypes.h"
#include "platform/content/ContentEvent.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

#include <optional>

class PinchGesture : public Engine::Component,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IDragHandler {
 public:
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  void BeginPinch();
  /// The distance in pixels between the platform's touches 1 and 0, or empty with fewer than two.
  std::optional<float> TouchDistance() const;

  float _distance = 0.0f;
  Engine::ContentEvent<> _onPinch;
  bool _pinchComplete = false;
  int _touches = 0;
  float _distanceStart = 0.0f;
  bool _pinching = false;
};
