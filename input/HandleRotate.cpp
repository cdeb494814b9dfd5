/*
 * Turns finger positions into a handle angle and that angle into a graph flag. Start finds out
 * whether the flag can be written and launches MeasurePivot, whose result OnDrag needs to aim the
 * handle. OnDrag sets the angle during a drag and Update moves it back otherwise; Update reads the
 * angle from the element itself, so no second copy has to be kept in step.
 */
#include "input/HandleRotate.h"

#include "input/FingerPoint.h"
#include "input/PlaneMath.h"
#include "platform/scene/Log.h"

#include <algorithm>

void HandleRotate::Start() {
  // The presence of the variable is what counts; one that holds false is still found.
  _angleProperVariable = _blackboard && _blackboard->GetParameter<bool>(_angleProperVariableKey).has_value();
  if (!_angleProperVariable)
    Engine::Log::Error("HandleRotate \"{}\": the state machine has no bool variable \"{}\"", Node().Path(),
                       _angleProperVariableKey);
  StartRoutine(MeasurePivot());
}

Engine::Routine HandleRotate::MeasurePivot() {
  co_await Engine::NextFrame();
  if (!_handleAnchor || !_fullscreen) co_return;
  const Engine::Vector2 size = _fullscreen->GetRect().Size();
  const Engine::Vector3 local = _handleAnchor->LocalPosition();
  const Engine::Vector2 anchorMin = _handleAnchor->AnchorMin();
  // A local x of 100 on a width of 1000 with an anchor min of 0.5 gives 0.6.
  _handleViewport = {local.x / size.x + anchorMin.x, local.y / size.y + anchorMin.y};
}

float HandleRotate::Normalise(float degrees) const { return Vexalo::FoldAngle(degrees, _breakAngle); }

float HandleRotate::Clamp(float degrees) const {
  // Limits set the wrong way round pin the handle to _angleMin.
  return std::clamp(degrees, _angleMin, std::max(_angleMin, _angleMax));
}

void HandleRotate::OnBeginDrag(const Engine::PointerEvent&) { _dragging = true; }

void HandleRotate::OnEndDrag(const Engine::PointerEvent&) { _dragging = false; }

void HandleRotate::OnDrag(const Engine::PointerEvent& event) {
  if (!_handleAnchor) return;
  const Engine::World& world = GetWorld();
  const Engine::Vector2Int area = Vexalo::PlayAreaSizeOf(world);
  const Engine::Vector2 finger = event.Position - Vexalo::PlayAreaOriginOf(world);
  const Engine::Vector2 v =
      Engine::Vector2{finger.x / static_cast<float>(area.x), finger.y / static_cast<float>(area.y)} - _handleViewport;
  const float angle = Clamp(Normalise(Vexalo::SignedAngle({0.0f, 1.0f}, v)));
  _handleAnchor->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void HandleRotate::Update() {
  if (!_handleAnchor) return;
  // Folded before it is compared: with a _breakAngle of 180, a reading of 350 becomes -10.
  float angle = Normalise(_handleAnchor->LocalEulerAngles().z);
  if (!_dragging && angle < _angleMax) {
    const float step = _returnAngleSpeed * static_cast<float>(GetTime().DeltaTime());
    // The clamp stops the last step at the limit: 88 plus a step of 5 gives 90 when _angleMax is
    // 90.
    angle = Clamp(angle + step);
    _handleAnchor->SetLocalEulerAngles({0.0f, 0.0f, angle});
  }
  if (!_angleProperVariable || !_blackboard) return;
  // Both comparisons are strict, so an angle equal to _angleTurnOn reports false either way.
  _blackboard->SetParameter(_angleProperVariableKey, _useMoreToCompare ? angle > _angleTurnOn : angle < _angleTurnOn);
}
