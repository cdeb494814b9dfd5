// ShakeDetection: counts shakes of the phone in an int parameter of the level's state machine.
//
// Every frame the accelerometer reading (platform/input, in g) is low-pass filtered; a frame whose
// reading differs from the filtered value (already moved towards it in that frame) by at least
// _shakeDetectionThreshold g counts one shake: it writes "Shake event detected at time <game time>"
// to the information log and adds 1 to the parameter _shakesVarName of _fsm. There is no debounce, so one vigorous shake usually adds several.
// The window's shake key and the script's "shake" feed the accelerometer (platform/input/ShakeBurst.h).
//
// A state machine without an int parameter of that name gets an error in the log and no count.
#pragma once

#include "input/InputTypes.h"
#include "platform/graph/GraphOwner.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"

#include <string>

class ShakeDetection : public Engine::Component {
 protected:
  /// Squares the threshold, derives the filter factor and starts the filter at the current reading.
  void Start() override;
  /// One filter step and the shake test.
  void Update() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  /// The current accelerometer reading (at rest when there is no input layer).
  Engine::Vector3 Acceleration() const;
  void CountShake();

  Engine::Ref<Engine::GraphOwner> _fsm;
  std::string _shakesVarName;
  float _accelerometerUpdateInterval = 1.0f / 60.0f;
  float _lowPassKernelWidthInSeconds = 1.0f;
  float _shakeDetectionThreshold = 2.0f;
  float _lowPassFilterFactor = 0.0f;
  Engine::Vector3 _lowPassValue;
};
