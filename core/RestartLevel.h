// RestartLevel: Replays the level just completed: takes 1 off the stored completed-level number, then raises
// OnPlayLevel.
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class RestartLevel final : public Engine::Component {
 public:
  void OnClick();
};

}  // namespace Vexalo
