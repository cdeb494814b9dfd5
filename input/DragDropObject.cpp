/*
 * Moves an element with the finger and, when the drag ends, offers it to its targets. Begin drag
 * records the sibling index and the finger offset that the later steps use. A drop no target takes
 * raises MissedDrop and, unless auto return is off, puts the element back at its default position.
 */
#include "input/DragDropObject.h"

#include "input/DragDropTarget.h"
#include "input/FingerPoint.h"

Engine::Vector2 DragDropObject::AnchoredPosition() const {
  return _rectTransform ? _rectTransform->AnchoredPosition() : Engine::Vector2{};
}

void DragDropObject::Start() {
  if (_rectTransform) _positionDefault = _rectTransform->LocalPosition();
}

void DragDropObject::Return() {
  if (!_rectTransform) return;
  _rectTransform->SetLocalPosition(_positionDefault);
  if (_setLastSiblingOnDrag && _siblingOnBeginDrag >= 0) _rectTransform->Node().SetSiblingIndex(_siblingOnBeginDrag);
}

void DragDropObject::ResetDefaultPosition() {
  if (_rectTransform) _positionDefault = _rectTransform->LocalPosition();
}

// Raises the event directly, without asking the target's TryDropObject, so range is not checked.
void DragDropObject::ForceDrop(DragDropTarget& target) { DroppedOnTarget.Raise(*this, target); }

Engine::Vector2 DragDropObject::FingerPointOf(const Engine::PointerEvent& event) const {
  const Engine::Vector2 fullScreen = _fullScreenParent ? _fullScreenParent->GetRect().Size() : Engine::Vector2{};
  return Vexalo::FingerPoint(event.Position, *_rectTransform, fullScreen);
}

void DragDropObject::OnBeginDrag(const Engine::PointerEvent& event) {
  if (!_rectTransform) return;
  // A second begin while a drag runs (another finger) keeps the index from before the first.
  if (!_dragging) _siblingOnBeginDrag = _rectTransform->Node().SiblingIndex();
  _dragging = true;
  // Keeps the grab point under the finger: element at (100, 40) and finger at (90, 30) give (10,
  // 10), so a finger at (120, 50) puts it at (130, 60) plus _fingerOffset.
  _dragOffset = _rectTransform->LocalPosition().XY() - FingerPointOf(event);
  if (_setLastSiblingOnDrag) _rectTransform->Node().SetAsLastSibling();
}

void DragDropObject::OnDrag(const Engine::PointerEvent& event) {
  if (!_rectTransform) return;
  const Engine::Vector2 finger = FingerPointOf(event);
  _rectTransform->SetLocalPosition(Engine::Vector3(finger + _dragOffset + _fingerOffset, 0.0f));
}

void DragDropObject::OnEndDrag(const Engine::PointerEvent& event) {
  _dragging = false;
  // A copy: a subscriber may change the list while the targets are asked.
  const std::vector<Engine::Ref<DragDropTarget>> targets = _targets;
  for (const Engine::Ref<DragDropTarget>& ref : targets) {
    DragDropTarget* target = ref.Get();
    if (target == nullptr) continue;  // an empty or destroyed entry is skipped
    // The first target in list order that accepts wins; later ones are not asked and the element
    // is not returned.
    if (target->TryDropObject(*this)) {
      DroppedOnTarget.Raise(*this, *target);
      return;
    }
  }
  // Raised before the return, so subscribers still see the element where it was released.
  MissedDrop.Raise(*this, event);
  if (!_disableAutoReturn) Return();
}
