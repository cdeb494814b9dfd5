#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"

namespace Engine {

bool Button::IsInteractable() const {
  return IsActiveAndEnabled() && _interactable && CanvasGroup::EffectiveInteractable(Node());
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  OnClick.Raise();
  _onClick.Invoke();
  return true;
}

const Color& Button::TransitionTint() const {
  if (!IsInteractable() || _dimmed) return _disabledColor;
  return IsPressed() ? _pressedColor : _normalColor;
}

}  // namespace Engine
