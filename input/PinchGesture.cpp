/*
 * Each press and release goes through BeginPinch, which clears the phase state and arms it again
 * only at a count of two; drag steps then compare the current touch distance with the stored
 * start.
 */
#include "input/PinchGesture.h"

#include "platform/input/Input.h"

void PinchGesture::OnPointerDown(const Engine::PointerEvent&) {
  ++_touches;
  BeginPinch();
}

void PinchGesture::OnPointerUp(const Engine::PointerEvent&) {
  --_touches;
  BeginPinch();
}

void PinchGesture::BeginPinch() {
  _pinchComplete = false;
  _pinching = false;
  if (_touches != 2) return;
  const std::optional<float> distance = TouchDistance();
  if (!distance) return;
  _pinching = true;
  _distanceStart = *distance;
}

std::optional<float> PinchGesture::TouchDistance() const {
  const Engine::Input* input = Engine::Input::Of(GetWorld());
  if (input == nullptr || input->TouchCount() < 2) return std::nullopt;
  const auto& touches = input->Touches();
  return Engine::Vector2::Distance(touches[1].Position, touches[0].Position);
}

void PinchGesture::OnDrag(const Engine::PointerEvent&) {
  if (!_pinching || _pinchComplete) return;
  const std::optional<float> distance = TouchDistance();
  // With a start of 200 and _distance 50, a spread of 250 is still too little and 251 fires.
  if (!distance || *distance - _distanceStart <= _distance) return;
  _onPinch.Invoke();
  _pinchComplete = true;
}
