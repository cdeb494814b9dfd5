/*
 * Runs the drag life cycle shared by the swipe variants: pointer events go to the variant's
 * OnDragHandler, which places _rt, and UpdatePortion stores what GetDragPortion works out from
 * that place. Awake sets the track lengths before it takes the first portion, since the variants
 * divide by them.
 */
#include "input/SwipeObjectBase.h"

float SwipeObjectBase::ClampToTrack(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

void SwipeObjectBase::Awake() {
  if (_rt) _returnPosition = _rt->AnchoredPosition();
  _dragLengthY = _topPosition.y - _bottomPosition.y;
  _dragLengthX = _topPosition.x - _bottomPosition.x;
  UpdatePortion();
}

void SwipeObjectBase::Start() { StartRoutine(MeasureFullscreen()); }

Engine::Routine SwipeObjectBase::MeasureFullscreen() {
  co_await Engine::NextFrame();
  if (!_fullscreenRt) co_return;
  const Engine::Vector2 size = _fullscreenRt->GetRect().Size();
  _widthRt = size.x;
  _heightRt = size.y;
}

void SwipeObjectBase::OnPointerDown(const Engine::PointerEvent& event) {
  if (!_handleHoldAsDrag) return;
  _dragging = true;
  OnDragHandler(event);
  _dragging = true;
}

void SwipeObjectBase::OnPointerUp(const Engine::PointerEvent&) {
  if (!_handleHoldAsDrag) return;
  _dragging = false;
  OnEndDrag();
}

void SwipeObjectBase::OnBeginDrag(const Engine::PointerEvent& event) {
  OnDragHandler(event);
  _dragging = true;
}

void SwipeObjectBase::OnDrag(const Engine::PointerEvent& event) {
  // After OnEndDrag() has run, moves of a finger that is still down are ignored until a new drag
  // begins.
  if (!_dragging) return;
  OnDragHandler(event);
  if (_updatePortionOnDrag) UpdatePortion();
}

void SwipeObjectBase::OnEndDrag(const Engine::PointerEvent&) { OnEndDrag(); }

void SwipeObjectBase::OnEndDrag() {
  UpdatePortion();
  if (_returnOnDragEnd && _rt) _rt->SetAnchoredPosition(_returnPosition);
  // The return has moved _rt: on a track from x 0 to 200 with its start at 0, a release at 150
  // gives 0.75 and then 0.
  UpdatePortion();
  _dragging = false;
}
