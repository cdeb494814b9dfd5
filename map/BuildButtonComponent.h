// BuildButtonComponent: the location screen's build button. It shows a premium icon while the
// selected choice also takes a rewarded video, and can be made (not) interactable through the
// Button on its node.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace Vexalo {

class BuildButtonComponent final : public Engine::Component {
 public:
  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::TextLabel> text, Engine::Ref<Engine::SceneNode> premiumIcon) {
    _text = text;
    _premiumIcon = premiumIcon;
  }

  /// Premium icon shown exactly when `premium`.
  void SetPremium(bool premium) {
    if (Engine::SceneNode* icon = _premiumIcon.Get()) icon->SetActive(premium);
  }
  /// Whether the player can press the button.
  void SetInteractable(bool interactable) {
    if (auto* button = GetComponent<Engine::Button>()) button->SetInteractable(interactable);
  }

 private:
  friend struct MapTypes;
  Engine::Ref<Engine::TextLabel> _text;
  Engine::Ref<Engine::SceneNode> _premiumIcon;
};

}  // namespace Vexalo
