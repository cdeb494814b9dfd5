// Button: a component that turns a click on its node into the OnClick event.
//
// The UI event system calls Click() when a pointer is pressed and released over the button's node;
// code and tests may call it too. A click is refused (nothing is raised) unless the button is
// interactable in the full sense, IsInteractable(): active and enabled, its own Interactable flag on,
// and every canvas group over it allowing interaction (CanvasGroup::EffectiveInteractable).
//
// OnClick carries both the listeners code adds and, later, the ones the content wires up (resolved
// (object, method) pairs added as callables on the same event), in the order they were added.
//
// Looks: a button tints its target graphic (left unset: the graphics on its own node) with
// NormalColor; with PressedColor while a pointer that went down on it is held over it (the UI event
// system tells it through SetPressed); and with DisabledColor while it is not interactable or while
// it is dimmed. Dimming is a look only: a dimmed button still takes clicks, for an action the player
// cannot afford yet but may still press to learn why. TransitionTint gives the colour the renderer
// multiplies in.
#pragma once

#include "platform/content/ContentEvent.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/Graphic.h"

namespace Engine {

class Button : public Component {
 public:
  /// Raised by a successful Click, for listeners added by code.
  Event<> OnClick;
  /// Listeners wired in content, called after those of OnClick.
  ContentEvent<> _onClick;

  /// The button's own flag (the editor's checkbox); on by default.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }

  /// Active and enabled, Interactable(), and allowed by every canvas group over the button.
  bool IsInteractable() const;

  /// Performs a click: raises OnClick when IsInteractable(); returns whether it did.
  bool Click();

  /// The graphic the button's state tints (usually the image on its node); may be unset.
  const Ref<Graphic>& TargetGraphic() const { return _targetGraphic; }
  void SetTargetGraphic(Ref<Graphic> graphic) { _targetGraphic = std::move(graphic); }

  /// Tint while interactable (white) and while not (a translucent grey by default).
  const Color& NormalColor() const { return _normalColor; }
  void SetNormalColor(const Color& color) { _normalColor = color; }
  const Color& DisabledColor() const { return _disabledColor; }
  void SetDisabledColor(const Color& color) { _disabledColor = color; }
  /// Tint while a pointer holds the button down (a darker grey by default).
  const Color& PressedColor() const { return _pressedColor; }
  void SetPressedColor(const Color& color) { _pressedColor = color; }

  /// True while a pointer that went down on the button is held over it. The UI event system sets it;
  /// it is cleared when the button stops being active and enabled.
  bool IsPressed() const { return _pressed && IsActiveAndEnabled(); }
  void SetPressed(bool pressed) { _pressed = pressed; }

  /// Shows the disabled tint while the button stays interactable (see Looks above).
  bool Dimmed() const { return _dimmed; }
  void SetDimmed(bool dimmed) { _dimmed = dimmed; }

  /// The tint for the target graphic now: DisabledColor when not IsInteractable(); else NormalColor,
  /// or DisabledColor when Dimmed(), darkened by PressedColor while IsPressed() (a dimmed button
  /// still shows its press).
  Color TransitionTint() const;

 protected:
  void OnDisable() override { _pressed = false; }

 private:
  friend struct UiTypes;  // registers the editor-set fields with the content registry
  bool _interactable = true;
  Ref<Graphic> _targetGraphic;
  Color _normalColor = Color::White();
  Color _disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
  Color _pressedColor = {0.7f, 0.7f, 0.7f, 1.0f};
  bool _pressed = false;
  bool _dimmed = false;
};

}  // namespace Engine
