// RectTransformObject: one bindable UiRect of a list, so that a task can hold a list of rectangles
// each given as a fixed reference or a graph variable (IsReadyArray).
#pragma once

#include "platform/graph/GraphParam.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

struct RectTransformObject {
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> Object;
};

}  // namespace Vexalo
