// NoMoreLevelsOkButton: The OK button of the no-more-levels panel: raises OnMainMenu, then destroys the panel.
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class NoMoreLevelsOkButton final : public Engine::Component {
 public:
  explicit NoMoreLevelsOkButton(Engine::Ref<Engine::SceneNode> panel = nullptr) : _panel(panel) {}
  void OnClick();

 private:
  friend struct CoreTypes;
  Engine::Ref<Engine::SceneNode> _panel;
};

}  // namespace Vexalo
