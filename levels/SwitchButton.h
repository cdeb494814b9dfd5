// SwitchButton: a button that toggles between two objects. Each OnClick (wired in content to a
// button) shows _off if _on is shown, and the other way round; the test is _on's own active flag.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/scene/Component.h"

class SwitchButton : public Engine::Component {
 public:
  void OnClick();

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  Engine::Ref<Engine::SceneNode> _on;
  Engine::Ref<Engine::SceneNode> _off;
};
