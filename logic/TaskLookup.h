// Lookups the level-logic tasks share: a component on the node of a UiRect, found at the moment of
// use (nothing is cached).
#pragma once

#include "platform/scene/SceneNode.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

/// The first T on the node of `rect`, or null (also for an empty rect).
template <typename T>
T* ComponentOn(const Engine::Ref<Engine::UiRect>& rect) {
  return rect ? rect->Node().GetComponent<T>() : nullptr;
}

}  // namespace Vexalo
