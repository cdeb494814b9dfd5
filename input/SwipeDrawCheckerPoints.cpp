/*
 * Keeps a per-stroke list of points still to pass: the press refills it, drag steps shrink it, and
 * the final check wants it empty.
 */
#include "input/SwipeDrawCheckerPoints.h"

void SwipeDrawCheckerPoints::SwipeLineRendererDrawerOnDrawBegin(const Engine::PointerEvent& eventData) {
  _remainPoints = _pointsToPass;
  SwipeDrawChecker::SwipeLineRendererDrawerOnDrawBegin(eventData);
}

void SwipeDrawCheckerPoints::SwipeLineRendererDrawerOnDraw(const Engine::PointerEvent& eventData) {
  if (!eventData.PointerCurrentRaycast.IsValid()) return;  // over nothing: no point passed
  const Engine::Vector3 position = eventData.PointerCurrentRaycast.WorldPosition;
  // Walks backwards so that an erase shifts only entries already visited; with hits at 1 and 2,
  // index 2 goes first and 1 stays valid.
  for (auto i = _remainPoints.size(); i-- > 0;) {
    const Engine::UiRect* point = _remainPoints[i].Get();
    if (point != nullptr && IsStrictlyInside(*point, position))
      _remainPoints.erase(_remainPoints.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool SwipeDrawCheckerPoints::CheckConditions(const Engine::PointerEvent& eventData) {
  return SwipeDrawChecker::CheckConditions(eventData) && _remainPoints.empty();
}
