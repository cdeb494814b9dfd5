// ShowDebugRestartLevelButton: Shows its button (the debug replay button) in a development build and hides it
// otherwise, each time it is enabled.
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class ShowDebugRestartLevelButton final : public Engine::Component {
 public:
  explicit ShowDebugRestartLevelButton(Engine::Ref<Engine::SceneNode> button = nullptr) : _button(button) {}

 protected:
  void OnEnable() override;

 private:
  friend struct CoreTypes;
  Engine::Ref<Engine::SceneNode> _button;
};

}  // namespace Vexalo
