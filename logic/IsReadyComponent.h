// IsReadyComponent: marks whether an object of the level has reached the state the level's graph
// waits for. Only graph tasks read and write it.
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class IsReadyComponent : public Engine::Component {
 public:
  /// Starts at the editor value and lives as long as the level object.
  bool Ready() const { return _isReady; }
  void SetReady(bool ready) { _isReady = ready; }

 private:
  friend struct GraphTaskTypes;
  bool _isReady = false;
};

}  // namespace Vexalo
