/*
 * Turns a drop event into a coroutine that runs frame by frame: the subscription made on enabling
 * filters drops by target, and the routine interpolates from positions captured at its first step.
 */
#include "input/MoveOnDrop.h"

#include "platform/scene/World.h"

void MoveOnDrop::OnEnable() {
  if (DragDropObject* object = _dragDropObject.Get()) Subscribe(object->DroppedOnTarget, &MoveOnDrop::DroppedOnTarget);
}

void MoveOnDrop::DroppedOnTarget(DragDropObject&, DragDropTarget& dragTarget) {
  if (_dropTarget.Get() != &dragTarget) return;
  if (DragDropObject* object = _dragDropObject.Get()) object->SetEnabled(false);
  if (Engine::SceneNode* win = _winObject.Get()) win->SetActive(false);
  // Tested after the two switches above: hiding a window that contains this node leaves the
  // component inactive, and then no slide starts.
  if (IsActiveAndEnabled()) StartRoutine(MoveRoutine());
}

Engine::Routine MoveOnDrop::MoveRoutine() {
  if (!_rt || !_moveTarget) co_return;
  const double startTime = GetTime().GameTime();
  const double endTime = startTime + _duration;
  const Engine::Vector2 start = _rt->AnchoredPosition();
  const Engine::Vector2 distance = _moveTarget->AnchoredPosition() - start;
  while (_rt && _moveTarget) {
    const double now = GetTime().GameTime();
    if (now < endTime) {
      // With _duration 2 and 0.5 s elapsed, t is 0.25. A zero _duration never divides here,
      // because now < endTime already fails.
      const float t = static_cast<float>((now - startTime) / _duration);
      _rt->SetAnchoredPosition(start + distance * t);
      co_await Engine::NextFrame();
    } else {
      _rt->SetAnchoredPosition(_moveTarget->AnchoredPosition());
      co_return;
    }
  }
}
