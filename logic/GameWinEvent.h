// GameWinEvent: a graph action that wins the level by raising OnLevelWin on the event hub (nothing
// when there is no hub or nobody listens); it ends with success at once.
#pragma once

#include "platform/graph/GraphTask.h"

namespace Vexalo {

class GameWinEvent : public Engine::GraphAction {
 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
