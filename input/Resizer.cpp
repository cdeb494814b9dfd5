/*
 * Awake adds the listener before OnEnable subscribes to it, and both the initial and later size
 * copies go through Resize.
 */
#include "input/Resizer.h"

void Resizer::Awake() {
  if (_targetRect) _rectTransformListener = &_targetRect->Node().AddComponent<RectTransformListener>();
}

void Resizer::OnEnable() {
  _rectTransform = Engine::UiRect::Find(Node());
  // Catches up with size changes missed while disabled.
  Resize();
  // Dropped when the resizer is disabled.
  if (_rectTransformListener) Subscribe(_rectTransformListener->OnRectChanged, &Resizer::Resize);
}

void Resizer::Resize() {
  if (!_targetRect || !_rectTransform) return;
  _rectTransform->SetSizeDelta(_targetRect->SizeDelta() + _offsetVector);
}
