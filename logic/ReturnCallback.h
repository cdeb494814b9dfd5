// ReturnLater: the mistake marker's callback that sends a dragged picture back to its start, for the
// drag-and-drop mistake reporters. It holds the picture weakly: a picture destroyed meanwhile is left
// alone.
#pragma once

#include "input/DragDropObject.h"

#include <functional>

namespace Vexalo {

inline std::function<void()> ReturnLater(Engine::Ref<DragDropObject> object) {
  return [object] {
    if (DragDropObject* alive = object.Get()) alive->Return();
  };
}

}  // namespace Vexalo
