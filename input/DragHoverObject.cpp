/*
 * Moves the element with the finger and times how long it is held over the target. The drag
 * callbacks place the element and mark when a drag runs; Update polls the range, so a finger that
 * rests without sending drag steps still counts. Update sets _hoverEndTime, and OnEndDrag clears
 * it with _hoverComplete so that the next drag starts afresh.
 */
#include "input/DragHoverObject.h"

#include "input/FingerPoint.h"

#include <algorithm>

void DragHoverObject::Start() {
  if (_rectTransform) _positionDefault = _rectTransform->LocalPosition();
}

Engine::Vector2 DragHoverObject::FingerPointOf(const Engine::PointerEvent& event) const {
  const Engine::Vector2 fullScreen = _fullScreenParent ? _fullScreenParent->GetRect().Size() : Engine::Vector2{};
  return Vexalo::FingerPoint(event.Position, *_rectTransform, fullScreen);
}

void DragHoverObject::OnBeginDrag(const Engine::PointerEvent& event) {
  _dragging = true;
  if (!_rectTransform) return;
  // Keeps the grabbed point under the finger: an element at (100, 50) and a finger point of (90,
  // 45) give (10, 5), which OnDrag adds back.
  _dragOffset = _rectTransform->LocalPosition().XY() - FingerPointOf(event);
  if (_setLastSiblingOnDrag) _rectTransform->Node().SetAsLastSibling();
}

void DragHoverObject::OnDrag(const Engine::PointerEvent& event) {
  if (!_rectTransform) return;
  _rectTransform->SetLocalPosition(Engine::Vector3(FingerPointOf(event) + _dragOffset, 0.0f));
}

void DragHoverObject::OnEndDrag(const Engine::PointerEvent&) {
  // Reset before OnRelease is raised, so its listeners already read a progress of 0.
  _hoverEndTime.reset();
  _dragging = false;
  _hoverComplete = false;
  if (_returnOnRelease && _rectTransform) _rectTransform->SetLocalPosition(_positionDefault);
  OnRelease.Raise();
}

bool DragHoverObject::InRange() const {
  DragDropTarget* target = _target.Get();
  return _dragging && target != nullptr && _rectTransform &&
         target->CheckInRange(_rectTransform->AnchoredPosition(), _range);
}

float DragHoverObject::HoverProgress() const {
  if (_hoverComplete) return 1.0f;
  if (!_hoverEndTime || _hoverDuration <= 0.0f) return 0.0f;
  const double left = *_hoverEndTime - GetTime().GameTime();
  // With a duration of 2 and 0.5 seconds left this gives 0.75.
  return std::clamp(1.0f - static_cast<float>(left / static_cast<double>(_hoverDuration)), 0.0f, 1.0f);
}

void DragHoverObject::Update() {
  if (_hoverComplete) return;
  const double now = GetTime().GameTime();
  if (_dragging) {
    if (!InRange()) {
      _hoverEndTime.reset();
      return;
    }
    if (!_hoverEndTime) _hoverEndTime = now + _hoverDuration;
  }
  if (!_hoverEndTime) return;
  if (now > *_hoverEndTime) {
    _hoverComplete = true;
    _hoverEndTime.reset();
    OnHover.Raise();
  }
}
