// LevelIdCounter: A label slot for the level's identifier; it has no behaviour of its own.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

namespace Vexalo {

class LevelIdCounter final : public Engine::Component {
 public:
 private:
  friend struct CoreTypes;
  Engine::Ref<Engine::TextLabel> _text;
};

}  // namespace Vexalo
