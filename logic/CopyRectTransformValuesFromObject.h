// CopyRectTransformValuesFromObject: a graph action that copies the placement of one element to
// another, property by property as its flags say; it ends with success at once.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

/// Copies, in this order and each only when its flag is set: world position, size delta, anchored
/// position, anchor minimum, anchor maximum, pivot, world rotation, local scale.
class CopyRectTransformValuesFromObject : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> CurrentObject;
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> CopyFrom;
  bool Position = true;
  bool SizeDelta = true;
  bool AnchoredPosition = true;
  bool AnchorMin = true;
  bool AnchorMax = true;
  bool Pivot = true;
  bool Rotation = true;
  bool LocalScale = true;

 protected:
  void OnExecute() override;
};

}  // namespace Vexalo
