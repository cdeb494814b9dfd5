// PlayLevelButton: Raises OnPlayLevel when its button is clicked.
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class PlayLevelButton final : public Engine::Component {
 public:
  void OnClick();
};

}  // namespace Vexalo
