// TargetHighlight: makes a drop or hover place answer while the player drags something over it. The
// `_highlight` node (a glow authored in the level) is shown while any of `_dragObjects` is dragged and
// lies within `_target`'s reach (the same test the drop uses), or while any of `_hoverObjects` whose
// place is `_target` is dragged in its range. A hold shows its progress: `_progressFill`'s fill amount
// follows the hover object's hold over `_target` from 0 to 1, and the `_progress` node (the bar or
// ring holding it) is shown while the hold runs.
//
// It only looks: it changes no drop, no timer and no event. It updates after the frame's Update, so it
// shows the hover timer of the same frame. Unset fields are skipped.
#pragma once

#include "input/InputTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Image.h"

#include <vector>

class DragDropObject;
class DragDropTarget;
class DragHoverObject;

namespace Vexalo {

class TargetHighlight final : public Engine::Component {
 public:
  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<DragDropTarget> target, std::vector<Engine::Ref<DragDropObject>> dragObjects,
                 std::vector<Engine::Ref<DragHoverObject>> hoverObjects, Engine::Ref<Engine::SceneNode> highlight,
                 Engine::Ref<Engine::SceneNode> progress = {}, Engine::Ref<Engine::Image> progressFill = {});

  /// Whether something dragged is over the target now (as last shown).
  bool Lit() const { return _lit; }

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  void Show(bool lit, float progress);

  Engine::Ref<DragDropTarget> _target;
  std::vector<Engine::Ref<DragDropObject>> _dragObjects;
  std::vector<Engine::Ref<DragHoverObject>> _hoverObjects;
  Engine::Ref<Engine::SceneNode> _highlight;
  Engine::Ref<Engine::SceneNode> _progress;
  Engine::Ref<Engine::Image> _progressFill;
  bool _lit = false;
};

}  // namespace Vexalo
