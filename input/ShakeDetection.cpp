/*
 * Smooths the acceleration each frame and increments an int in the state machine when the raw
 * reading strays far enough from the smoothed one. Start prepares the values that Update compares
 * with.
 */
#include "input/ShakeDetection.h"

#include "platform/input/Input.h"
#include "platform/scene/Log.h"

#include <algorithm>

Engine::Vector3 ShakeDetection::Acceleration() const {
  const Engine::Input* input = Engine::Input::Of(GetWorld());
  return input != nullptr ? input->Acceleration() : Engine::Vector3{0.0f, -1.0f, 0.0f};
}

void ShakeDetection::Start() {
  // Squared once here so that Update can compare squared lengths: the default 2 becomes 4.
  _shakeDetectionThreshold *= _shakeDetectionThreshold;
  _lowPassFilterFactor = _accelerometerUpdateInterval / _lowPassKernelWidthInSeconds;
  _lowPassValue = Acceleration();
}

void ShakeDetection::Update() {
  const Engine::Vector3 acceleration = Acceleration();
  // With the defaults the factor is 1/60: a jump of 3 on one axis moves the filter by 0.05,
  // leaving 2.95, whose square of about 8.7 passes the threshold of 4.
  _lowPassValue = Engine::Vector3::Lerp(_lowPassValue, acceleration, std::clamp(_lowPassFilterFactor, 0.0f, 1.0f));
  const Engine::Vector3 delta = acceleration - _lowPassValue;
  if (delta.SqrMagnitude() >= _shakeDetectionThreshold) CountShake();
}

void ShakeDetection::CountShake() {
  Engine::Log::Info("Shake event detected at time {}", GetTime().GameTime());
  const std::optional<int> shakes = _fsm ? _fsm->GetParameter<int>(_shakesVarName) : std::nullopt;
  if (!shakes) {
    Engine::Log::Error("ShakeDetection \"{}\": the state machine has no int parameter \"{}\"", Node().Path(),
                       _shakesVarName);
    return;
  }
  _fsm->SetParameter<int>(_shakesVarName, *shakes + 1);
}
