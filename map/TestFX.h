// Test_FX: a developer aid for trying an effect by hand in a development build (`--dev`): while the
// E key goes down it sets the trigger "Spawn" on `_anim` and hides `_ghost`; when the key comes up it
// sets "Hide" and shows `_ghost` again. Outside a development build it does nothing.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Animator.h"

namespace Vexalo {

class Test_FX final : public Engine::Component {
 public:
  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::Animator> anim, Engine::Ref<Engine::SceneNode> ghost) {
    _anim = anim;
    _ghost = ghost;
  }

 protected:
  void Update() override;

 private:
  friend struct MapTypes;
  Engine::Ref<Engine::Animator> _anim;
  Engine::Ref<Engine::SceneNode> _ghost;
};

}  // namespace Vexalo
