// IdComponent: tags an object of the level with a number that graph tasks compare or overwrite.
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class IdComponent : public Engine::Component {
 public:
  /// Starts at the editor value and lives as long as the level object.
  int Id() const { return _id; }
  void SetId(int id) { _id = id; }

 private:
  friend struct GraphTaskTypes;
  int _id = 0;
};

}  // namespace Vexalo
