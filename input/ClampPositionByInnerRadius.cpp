/*
 * Runs a per-frame correction gated by a flag that pointer down sets and pointer up clears; the
 * ring's own rect is looked up at enabling.
 */
#include "input/ClampPositionByInnerRadius.h"

#include "input/PlaneMath.h"

void ClampPositionByInnerRadius::OnEnable() {
  _rectTransform = Engine::Ref<Engine::UiRect>(Engine::UiRect::Find(Node()));
}

void ClampPositionByInnerRadius::OnPointerDown(const Engine::PointerEvent&) { _isDragging = true; }

void ClampPositionByInnerRadius::OnPointerUp(const Engine::PointerEvent&) { _isDragging = false; }

void ClampPositionByInnerRadius::Update() {
  if (!_isDragging || !_rectTransform || !_innerRectTransform) return;
  _delta = _innerRectTransform->AnchoredPosition() - _rectTransform->AnchoredPosition();
  const float distance = _delta.Magnitude();
  const float limit = _currentRadius - _innerRadius;
  if (distance <= limit) return;
  // The bracket is negative here, so subtracting moves the ring towards the inner element: with
  // limit 70 and distance 90 it shifts by 20.
  _rectTransform->SetAnchoredPosition(_rectTransform->AnchoredPosition() -
                                      Vexalo::Direction(_delta) * (limit - distance));
}
