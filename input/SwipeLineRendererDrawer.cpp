/*
 * Records a stroke as line points and a bounding box, and announces press, drag and release to its
 * listeners. SetPoint feeds both records before the begin and draw events go out, so listeners see
 * a box that includes the current point. A delayed routine clears the line after the release,
 * while the box stays until the next press.
 */
#include "input/SwipeLineRendererDrawer.h"

#include "platform/scene/Color.h"
#include "platform/scene/SceneNode.h"

void SwipeLineRendererDrawer::Awake() {
  if (GetComponent<Engine::LineRenderer>() != nullptr) return;
  auto& line = Node().AddComponent<Engine::LineRenderer>();
  line.SetUseWorldSpace(true);
  line.SetAlignment(Engine::LineAlignment::TransformZ);
  line.SetStartWidth(20.0f);
  line.SetEndWidth(20.0f);
  line.SetStartColor(Engine::Color::Black());
  line.SetEndColor(Engine::Color::Black());
}

void SwipeLineRendererDrawer::OnEnable() { _lineRenderer = GetComponent<Engine::LineRenderer>(); }

void SwipeLineRendererDrawer::ResetBounds() {
  // The limits start inverted so that the first point replaces all four: a press at (3, 5) gives 3
  // to 3 and 5 to 5.
  _xMin = Largest;
  _xMax = -Largest;
  _yMin = Largest;
  _yMax = -Largest;
}

void SwipeLineRendererDrawer::OnPointerDown(const Engine::PointerEvent& eventData) {
  _currentPointIndex = 0;
  ResetBounds();
  SetPoint(eventData.PointerCurrentRaycast.WorldPosition);
  OnDrawBegin.Raise(eventData);
}

void SwipeLineRendererDrawer::OnDrag(const Engine::PointerEvent& eventData) {
  // Over nothing the raycast has no point (its point is the origin): the stroke takes no point
  // there and goes on from where the finger comes back.
  if (eventData.PointerCurrentRaycast.IsValid()) SetPoint(eventData.PointerCurrentRaycast.WorldPosition);
  OnDraw.Raise(eventData);
}

void SwipeLineRendererDrawer::OnPointerUp(const Engine::PointerEvent& eventData) {
  // Stopping the earlier routine leaves a single pending removal, timed from the latest release.
  StopRoutine(_removeLineCoroutine);
  _removeLineCoroutine = StartRoutine(RemoveLine());
  OnDrawEnded.Raise(eventData);
}

void SwipeLineRendererDrawer::SetPoint(Engine::Vector3 worldPosition) {
  worldPosition.z = Z_POSITION;
  if (Engine::LineRenderer* line = _lineRenderer.Get()) {
    // On a press the index is 0, so the count of 1 drops the previous stroke's points.
    line->SetPositionCount(_currentPointIndex + 1);
    line->SetPosition(_currentPointIndex, worldPosition);
  }
  ++_currentPointIndex;
  if (worldPosition.x < _xMin) _xMin = worldPosition.x;
  if (worldPosition.x > _xMax) _xMax = worldPosition.x;
  if (worldPosition.y < _yMin) _yMin = worldPosition.y;
  if (worldPosition.y > _yMax) _yMax = worldPosition.y;
}

Engine::Routine SwipeLineRendererDrawer::RemoveLine() {
  co_await Engine::WaitSeconds(RemoveDelay);
  if (Engine::LineRenderer* line = _lineRenderer.Get()) line->SetPositionCount(0);
}
