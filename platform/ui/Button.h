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
// Looks: a button tints its target graphic (if it has one) with NormalColor, or with DisabledColor
// while it is not interactable; TransitionTint gives the colour the renderer multiplies in.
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
  /// The tint for the target graphic now: DisabledColor when not IsInteractable(), else NormalColor.
  const Color& TransitionTint() const { return IsInteractable() ? _normalColor : _disabledColor; }

 private:
  friend struct UiTypes;  // registers the editor-set fields with the content registry
  bool _interactable = true;
  Ref<Graphic> _targetGraphic;
  Color _normalColor = Color::White();
  Color _disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace Engine
