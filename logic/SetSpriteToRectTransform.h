// SetSpriteToRectTransform: a graph action that sets the sprite of the Image on an element's node;
// it ends with success at once.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRect.h"

#include <memory>

namespace Vexalo {

class SetSpriteToRectTransform : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> Object;
  /// A sprite, or a "Sprite" graph variable.
  Engine::GraphParam<std::shared_ptr<const Engine::Sprite>> Sprite;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
