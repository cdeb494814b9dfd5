// ShowMistake: a graph action that shows the level's mistake marker at a node, so a level graph can
// report a wrong move it detected itself (a drop on the wrong place, a swipe the wrong way). It ends
// with success at once; the marker fades on its own.
#pragma once

#include "logic/UserMistakeMarker.h"
#include "platform/graph/GraphTask.h"
#include "platform/scene/SceneNode.h"

namespace Vexalo {

class ShowMistake : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<UserMistakeMarker>> marker;
  Engine::GraphParam<Engine::Ref<Engine::SceneNode>> target;

  /// "Show {0} at {1}".
  std::string Description() const override;

 protected:
  /// ShowMarker at the target's world position without a callback; nothing when either is empty.
  void OnExecute() override;
};

}  // namespace Vexalo
