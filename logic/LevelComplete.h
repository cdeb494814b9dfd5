// LevelComplete: a graph action that wins the level like GameWinEvent, with the description "Level
// Complete".
#pragma once

#include "platform/graph/GraphTask.h"

namespace Vexalo {

class LevelComplete : public Engine::GraphAction {
 public:
  /// "Level Complete".
  std::string Description() const override { return "Level Complete"; }

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
