/*
 * Turns pointer events into movement along the track and derives the portion from where the
 * picture ends up, not from the finger. Awake must run before either calculation, since it stores
 * the track lengths both divide by. OnDragHandler moves the picture without touching the portion,
 * which UpdatePortion refreshes separately.
 */
#include "input/SwipeObjectBase.h"

#include "input/FingerPoint.h"
#include "platform/scene/Log.h"

float SwipeObjectBase::ClampToTrack(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

void SwipeObjectBase::Awake() {
  if (_rt) _returnPosition = _rt->AnchoredPosition();
  _dragLengthY = _topPosition.y - _bottomPosition.y;
  _dragLengthX = _topPosition.x - _bottomPosition.x;
  if (Along({_dragLengthX, _dragLengthY}) == 0.0f)
    Engine::Log::Error("{} \"{}\": its track has no length in {}",
                       _axis == SwipeAxis::X ? "HorizontalSwipeObject" : "VerticalSwipeObject", Node().Path(),
                       _axis == SwipeAxis::X ? "x" : "y");
  UpdatePortion();
}

float SwipeObjectBase::GetDragPortion() const {
  const float length = Along({_dragLengthX, _dragLengthY});
  if (length == 0.0f || !_rt) return 0.0f;
  // Nothing here clamps the result; with a track from 100 to 300, a picture at 150 gives 50 / 200
  // = 0.25.
  return (Along(_rt->AnchoredPosition()) - Along(_bottomPosition)) / length;
}

void SwipeObjectBase::OnDragHandler(const Engine::PointerEvent& event) {
  if (!_rt) return;
  const Engine::Vector2 finger = Vexalo::FingerPoint(event.Position, *_rt, {_widthRt, _heightRt});
  const Engine::Vector2 lengths{_dragLengthX, _dragLengthY};
  const float along = ClampToTrack(Along(finger), Along(_bottomPosition), Along(_topPosition));
  // On an x track from (0, 0) to (100, 50), a finger at x = 40 gives 40 / 100 * 50 = 20 across.
  // The zero-length test avoids dividing by zero.
  const float across = Along(lengths) == 0.0f ? Across(_bottomPosition)
                                              : Across(_bottomPosition) +
                                                    (along - Along(_bottomPosition)) / Along(lengths) * Across(lengths);
  _rt->SetAnchoredPosition(FromAxes(along, across));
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
  // After OnEndDrag() has cleared the flag, further steps of the same gesture are ignored until a
  // new begin or hold press.
  if (!_dragging) return;
  OnDragHandler(event);
  if (_updatePortionOnDrag) UpdatePortion();
}

void SwipeObjectBase::OnEndDrag(const Engine::PointerEvent&) { OnEndDrag(); }

void SwipeObjectBase::OnEndDrag() {
  UpdatePortion();
  if (_returnOnDragEnd && _rt) _rt->SetAnchoredPosition(_returnPosition);
  // The return may have moved the picture, so the portion is read again to match its final
  // position.
  UpdatePortion();
  _dragging = false;
}
