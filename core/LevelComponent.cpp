/*
 * Carries out the level manager's requests on one level instance, tolerating a level with no
 * canvas or question label.
 */
#include "core/LevelComponent.h"

#include "platform/scene/Log.h"
#include "platform/scene/World.h"

namespace Vexalo {

void LevelComponent::SetCamera(Engine::Camera* camera) {
  if (_canvas) _canvas->SetWorldCamera(camera);
}

void LevelComponent::SetLevelQuestion(const std::string& text) {
  if (!_levelQuestion) {
    Engine::Log::Error("Level question text object doesn't exist");
    return;
  }
  _levelQuestion->SetText(text);
}

void LevelComponent::Destroy() {
  // Must come first, because the node is still there until the world frees it.
  Node().SetActive(false);
  GetWorld().Destroy(Node());
}

}  // namespace Vexalo
