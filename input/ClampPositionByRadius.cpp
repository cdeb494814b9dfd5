/*
 * Corrects the element's own position each frame between pointer down and pointer up, measuring
 * from a centre read afresh every time.
 */
#include "input/ClampPositionByRadius.h"

#include "input/PlaneMath.h"

void ClampPositionByRadius::OnEnable() { _rectTransform = Engine::Ref<Engine::UiRect>(Engine::UiRect::Find(Node())); }

void ClampPositionByRadius::OnPointerDown(const Engine::PointerEvent&) { _isDragging = true; }

void ClampPositionByRadius::OnPointerUp(const Engine::PointerEvent&) { _isDragging = false; }

void ClampPositionByRadius::Update() {
  if (!_isDragging || !_rectTransform || !_middlePointTransform) return;
  const Engine::Vector2 centre = _middlePointTransform->AnchoredPosition();
  _delta = _rectTransform->AnchoredPosition() - centre;
  // With a radius of 0 or more, getting past this test means _delta is not zero, so it has a
  // direction to scale.
  if (_delta.Magnitude() <= _radius) return;
  _rectTransform->SetAnchoredPosition(centre + Vexalo::Direction(_delta) * _radius);
}
