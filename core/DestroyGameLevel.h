// DestroyGameLevel: Takes the level off the screen: raises OnDestroyLevel.
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class DestroyGameLevel final : public Engine::Component {
 public:
  void DestroyLevel();
};

}  // namespace Vexalo
