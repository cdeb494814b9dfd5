/*
 * Judges a stroke from its start, its end and its bounding box. The begin handler records which
 * targets hold the press, and the end handler combines those flags with the release point and the
 * drawer's box, then raises exactly one of the two events.
 */
#include "input/SwipeDrawChecker.h"

bool SwipeDrawChecker::IsStrictlyInside(const Engine::UiRect& rect, Engine::Vector3 point) {
  const auto corners = rect.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  return point.x > corners[0].x && point.x < corners[3].x && point.y > corners[0].y && point.y < corners[1].y;
}

void SwipeDrawChecker::SwipeLineRendererDrawerOnDrawBegin(const Engine::PointerEvent& eventData) {
  const Engine::Vector3 start = eventData.PointerCurrentRaycast.WorldPosition;
  _isFirstHitted = _target1 && IsStrictlyInside(*_target1, start);
  _isSecondHitted = _target2 && IsStrictlyInside(*_target2, start);
}

void SwipeDrawChecker::SwipeLineRendererDrawerOnDrawEnded(const Engine::PointerEvent& eventData) {
  if (CheckConditions(eventData))
    OnSuccess.Raise();
  else
    OnMistake.Raise();
}

// Passes when the area or the drawer is unset, so the box restricts strokes only when both exist.
bool SwipeDrawChecker::InsideCorrectRect() const {
  const SwipeLineRendererDrawer* drawer = Drawer();
  if (!_correctRect || drawer == nullptr) return true;
  const auto corners = _correctRect->GetWorldCorners();
  return !(drawer->XMin() < corners[0].x || drawer->XMax() > corners[3].x || drawer->YMin() < corners[0].y ||
           drawer->YMax() > corners[1].y);
}

bool SwipeDrawChecker::CheckConditions(const Engine::PointerEvent& eventData) {
  // Both results are computed before they are combined, so an override of CheckPositions runs even
  // when the box test fails.
  const bool inside = InsideCorrectRect();
  const bool positions = CheckPositions(eventData);
  return inside && positions;
}

bool SwipeDrawChecker::CheckPositions(const Engine::PointerEvent& eventData) {
  // A stroke released over nothing ends in no target (the raycast's point would be the origin).
  if (!eventData.PointerCurrentRaycast.IsValid()) return false;
  const Engine::Vector3 end = eventData.PointerCurrentRaycast.WorldPosition;
  // A stroke that starts and ends only in _target1 fails both tests.
  if (_isFirstHitted && _target2 && IsStrictlyInside(*_target2, end)) return true;
  if (_isSecondHitted && _target1 && IsStrictlyInside(*_target1, end)) return true;
  return false;
}
