// HandleRotate: a handle the player turns about its pivot with one finger; released, it springs
// back towards _angleMax at _returnAngleSpeed degrees per second. Every frame it writes to the bool
// graph variable _angleProperVariableKey of _blackboard whether the handle counts as on: angle >
// _angleTurnOn with _useMoreToCompare, else angle < _angleTurnOn.
//
// On a drag step the handle points at the finger: the angle from straight up to the finger's
// offset from the pivot, both as fractions of the play area (no correction for its aspect ratio),
// folded into (_breakAngle − 360, _breakAngle] and clamped to [_angleMin, _angleMax]. The pivot's
// screen fraction is measured one frame after Start, once the layout has settled.
//
// A state machine without a bool variable of that name gets an error in the log before the first
// frame, and the handle turns without reporting.
#pragma once

#include "input/InputTypes.h"
#include "platform/graph/GraphOwner.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

#include <string>

class HandleRotate : public Engine::Component,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
 public:
  static constexpr float FullCircle = 360.0f;

  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;

 protected:
  /// Looks the variable up and measures the pivot a frame later.
  void Start() override;
  /// Springs back while released, and reports the on state.
  void Update() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  Engine::Routine MeasurePivot();
  /// An angle folded into (_breakAngle − 360, _breakAngle].
  float Normalise(float degrees) const;
  /// An angle clamped into [_angleMin, _angleMax].
  float Clamp(float degrees) const;

  Engine::Ref<Engine::UiRect> _handleAnchor;
  Engine::Ref<Engine::UiRect> _fullscreen;
  float _angleMin = 0.0f;
  float _angleMax = 0.0f;
  float _angleTurnOn = 0.0f;
  float _returnAngleSpeed = 0.0f;
  float _breakAngle = 180.0f;
  bool _useMoreToCompare = false;
  Engine::Ref<Engine::GraphOwner> _blackboard;
  std::string _angleProperVariableKey;
  /// The variable was found before the first frame: the on state is written to it.
  bool _angleProperVariable = false;
  bool _dragging = false;
  Engine::Vector2 _handleViewport;
};
