/*
 * Accumulates the length of the finger's path inside a rectangle as a progress value. Awake fixes
 * the corners, the start of a drag sets the previous point, and each accepted drag step adds the
 * distance from that point and moves it on.
 */
#include "input/RubArea.h"

#include "input/FingerPoint.h"

void RubArea::Awake() {
  _rubPart = 0.0f;
  if (_fullscreen) _fullscreenRtSize = _fullscreen->GetRect().Size();
  const Engine::UiRect* area = _rubClampArea ? _rubClampArea.Get() : _rt.Get();
  if (area == nullptr) return;
  const Engine::Rect rect = area->GetRect();
  // The rectangle is relative to the pivot, so the anchored position is added to both corners.
  _swipeAreaMin = area->AnchoredPosition() + rect.Min();
  _swipeAreaMax = area->AnchoredPosition() + rect.Max();
}

void RubArea::OnEnable() {
  if (_resetOnEnable) _rubPart = 0.0f;
}

void RubArea::OnDisable() {
  if (_resetOnEnable) _rubPart = 0.0f;
}

Engine::Vector2 RubArea::PointerPosition(Engine::Vector2 screenPosition) const {
  if (!_rt) return {};
  return Vexalo::FingerPoint(screenPosition, *_rt, _fullscreenRtSize);
}

Engine::Vector2 RubArea::PointerPositionClamped(Engine::Vector2 screenPosition) const {
  const Engine::Vector2 p = PointerPosition(screenPosition);
  return Vexalo::ClampToArea(p, _swipeAreaMin, _swipeAreaMax);
}

bool RubArea::Inside(Engine::Vector2 point) const {
  return point.x > _swipeAreaMin.x && point.x < _swipeAreaMax.x && point.y > _swipeAreaMin.y &&
         point.y < _swipeAreaMax.y;
}

void RubArea::OnBeginDrag(const Engine::PointerEvent& event) {
  _pointerPrevPosition = PointerPositionClamped(event.Position);
}

void RubArea::OnDrag(const Engine::PointerEvent& event) {
  // A step outside or exactly on the edge leaves the previous point alone, so the next inside step
  // counts the straight line from the last accepted point.
  if (!Inside(PointerPosition(event.Position))) return;
  const Engine::Vector2 p = PointerPositionClamped(event.Position);
  const float travelled = Engine::Vector2::Distance(p, _pointerPrevPosition);
  _pointerPrevPosition = p;
  // With _rubDistance 500, a 50-unit step in any direction adds 0.1. The sum is not capped, so
  // listeners can receive values above 1.
  _rubPart += travelled / _rubDistance;
  OnRubbed.Raise(_rubPart);
}

void RubArea::OnEndDrag(const Engine::PointerEvent&) {
  if (_resetOnEndDrag) _rubPart = 0.0f;
}
