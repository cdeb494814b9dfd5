// DebugPanelButton: Hides its debug-panel button before the first frame; showing the debug panel does nothing.
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class DebugPanelButton final : public Engine::Component {
 public:
  explicit DebugPanelButton(Engine::Ref<Engine::SceneNode> button = nullptr) : _button(button) {}
  void ShowDebugPanel() {}

 protected:
  void Start() override;

 private:
  friend struct CoreTypes;
  Engine::Ref<Engine::SceneNode> _button;
};

}  // namespace Vexalo
