/*
 * Refuses clicks and picks the disabled tint by one shared test, IsInteractable.
 */
#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"

namespace Engine {

bool Button::IsInteractable() const {
  return IsActiveAndEnabled() && _interactable && CanvasGroup::EffectiveInteractable(Node());
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  // Not rechecked in between: if a listener here disables the button, the content listeners still
  // run.
  OnClick.Raise();
  _onClick.Invoke();
  return true;
}

Color Button::TransitionTint() const {
  if (!IsInteractable()) return _disabledColor;
  const Color& rest = _dimmed ? _disabledColor : _normalColor;
  return IsPressed() ? rest * _pressedColor : rest;
}

}  // namespace Engine
