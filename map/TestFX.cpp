/*
 * Lets development builds try an animation by hand: pressing E triggers Spawn and hides the ghost,
 * releasing it triggers Hide and shows the ghost. Other builds return before any key is read.
 */
#include "map/TestFX.h"

#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace Vexalo {

void Test_FX::Update() {
  Engine::World& world = GetWorld();
  const auto* input = world.GetSystem<Engine::Input>();
  if (!world.IsDevelopmentBuild() || input == nullptr) return;
  if (input->GetKeyDown(Engine::KeyCode::E)) {
    if (Engine::Animator* anim = _anim.Get()) anim->SetTrigger("Spawn");
    if (Engine::SceneNode* ghost = _ghost.Get()) ghost->SetActive(false);
  }
  if (input->GetKeyUp(Engine::KeyCode::E)) {
    if (Engine::Animator* anim = _anim.Get()) anim->SetTrigger("Hide");
    if (Engine::SceneNode* ghost = _ghost.Get()) ghost->SetActive(true);
  }
}

}  // namespace Vexalo
