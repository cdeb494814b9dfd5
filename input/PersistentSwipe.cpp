/*
 * Converts horizontal finger travel into a stored fraction. Awake caches the clamp corners and
 * full-screen size that the pointer conversion uses. The start of a drag records the finger point
 * and the current fraction, and each drag step recomputes the fraction from that pair instead of
 * adding increments.
 */
#include "input/PersistentSwipe.h"

#include "input/FingerPoint.h"

#include <algorithm>

void PersistentSwipe::Awake() {
  _swipePart = _startDistancePart;
  if (_fullscreen) _fullscreenRtSize = _fullscreen->GetRect().Size();
  const Engine::UiRect* area = _swipeClampArea ? _swipeClampArea.Get() : _rt.Get();
  if (area == nullptr) return;
  const Engine::Rect rect = area->GetRect();
  _swipeAreaMin = rect.Min();
  _swipeAreaMax = rect.Max();
}

void PersistentSwipe::OnEnable() {
  if (_resetOnEnable) _swipePart = _startDistancePart;
}

void PersistentSwipe::OnDisable() {
  if (_resetOnEnable) _swipePart = _startDistancePart;
}

Engine::Vector2 PersistentSwipe::PointerPositionClamped(Engine::Vector2 screenPosition) const {
  if (!_rt) return {};
  const Engine::Vector2 p = Vexalo::FingerPoint(screenPosition, *_rt, _fullscreenRtSize);
  return Vexalo::ClampToArea(p, _swipeAreaMin, _swipeAreaMax);
}

void PersistentSwipe::OnPointerDown(const Engine::PointerEvent&) { _dragging = true; }

void PersistentSwipe::OnPointerUp(const Engine::PointerEvent&) { _dragging = false; }

void PersistentSwipe::OnBeginDrag(const Engine::PointerEvent& event) {
  _pointerStartPosition = PointerPositionClamped(event.Position);
  _distanceSwipedStartValue = _swipePart;
}

void PersistentSwipe::OnDrag(const Engine::PointerEvent& event) {
  const Engine::Vector2 p = PointerPositionClamped(event.Position);
  const float direction = _rightToLeft ? -1.0f : 1.0f;
  // With _maxDistance 400, a start value of 0.25 and 100 units to the right, this gives 0.25 +
  // 100/400 = 0.5, or 0 with _rightToLeft. The start pair stays fixed, so travel past an end must
  // be undone before the value moves again.
  _swipePart =
      std::clamp(_distanceSwipedStartValue + (p.x - _pointerStartPosition.x) * direction / _maxDistance, 0.0f, 1.0f);
  OnDragged.Raise(_swipePart);
}

void PersistentSwipe::OnEndDrag(const Engine::PointerEvent&) { OnRelease.Raise(); }
