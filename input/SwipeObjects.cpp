// The two swipe variants: the finger drives x (horizontal) or y (vertical).
#include "input/HorizontalSwipeObject.h"
#include "input/VerticalSwipeObject.h"

#include "input/FingerPoint.h"
#include "platform/scene/Log.h"

void HorizontalSwipeObject::Awake() {
  SwipeObjectBase::Awake();
  if (_dragLengthX == 0.0f)
    Engine::Log::Error("HorizontalSwipeObject \"{}\": its track has no length in x", Node().Path());
}

float HorizontalSwipeObject::GetDragPortion() {
  if (_dragLengthX == 0.0f || !_rt) return 0.0f;
  return (_rt->AnchoredPosition().x - _bottomPosition.x) / _dragLengthX;
}

void HorizontalSwipeObject::OnDragHandler(const Engine::PointerEvent& event) {
  if (!_rt) return;
  const Engine::Vector2Int screen = Vexalo::ScreenSizeOf(GetWorld());
  // The finger's share of the screen less the anchor's share, scaled to the full-screen width:
  // with _widthRt 1000, a finger at 540 of 1080 pixels and an anchor at 0.25, the result is 1000 *
  // (0.5 - 0.25) = 250. A screen width below 1 counts as 1 to keep the division defined.
  const float finger =
      _widthRt * (event.Position.x / static_cast<float>(screen.x < 1 ? 1 : screen.x) - _rt->AnchorMin().x);
  const float x = ClampToTrack(finger, _bottomPosition.x, _topPosition.x);
  // Puts y at the same fraction of its own span: from (0, 0) to (200, 100), x = 50 gives y = 50 /
  // 200 * 100 = 25.
  const float y = _dragLengthX == 0.0f ? _bottomPosition.y
                                       : _bottomPosition.y + (x - _bottomPosition.x) / _dragLengthX * _dragLengthY;
  _rt->SetAnchoredPosition({x, y});
}

void VerticalSwipeObject::Awake() {
  SwipeObjectBase::Awake();
  if (_dragLengthY == 0.0f)
    Engine::Log::Error("VerticalSwipeObject \"{}\": its track has no length in y", Node().Path());
}

float VerticalSwipeObject::GetDragPortion() {
  if (_dragLengthY == 0.0f || !_rt) return 0.0f;
  // Not clamped here, so a picture placed beyond the track by other code gives a portion below 0
  // or above 1. From y -100 to 300, y = 0 gives 100 / 400 = 0.25.
  return (_rt->AnchoredPosition().y - _bottomPosition.y) / _dragLengthY;
}

void VerticalSwipeObject::OnDragHandler(const Engine::PointerEvent& event) {
  if (!_rt) return;
  const Engine::Vector2Int screen = Vexalo::ScreenSizeOf(GetWorld());
  const float finger =
      _heightRt * (event.Position.y / static_cast<float>(screen.y < 1 ? 1 : screen.y) - _rt->AnchorMin().y);
  const float y = ClampToTrack(finger, _bottomPosition.y, _topPosition.y);
  const float x = _dragLengthY == 0.0f ? _bottomPosition.x
                                       : _bottomPosition.x + (y - _bottomPosition.y) / _dragLengthY * _dragLengthX;
  _rt->SetAnchoredPosition({x, y});
}
