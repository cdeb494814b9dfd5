/*
 * Polls the drag and hover objects each frame and passes one combined result to Show, which alone
 * writes to the nodes. One qualifying object is enough to light the target. Enabling and disabling
 * go through Show too, so no glow or progress is left over from before.
 */
#include "input/TargetHighlight.h"

#include "input/DragDropObject.h"
#include "input/DragDropTarget.h"
#include "input/DragHoverObject.h"

#include <algorithm>

namespace Vexalo {

void TargetHighlight::Configure(Engine::Ref<DragDropTarget> target,
                                std::vector<Engine::Ref<DragDropObject>> dragObjects,
                                std::vector<Engine::Ref<DragHoverObject>> hoverObjects,
                                Engine::Ref<Engine::SceneNode> highlight, Engine::Ref<Engine::SceneNode> progress,
                                Engine::Ref<Engine::Image> progressFill) {
  _target = target;
  _dragObjects = std::move(dragObjects);
  _hoverObjects = std::move(hoverObjects);
  _highlight = highlight;
  _progress = progress;
  _progressFill = progressFill;
}

void TargetHighlight::OnEnable() { Show(false, 0.0f); }

void TargetHighlight::OnDisable() { Show(false, 0.0f); }

void TargetHighlight::LateUpdate() {
  DragDropTarget* target = _target.Get();
  if (target == nullptr) return Show(false, 0.0f);
  bool lit = false;
  for (const Engine::Ref<DragDropObject>& ref : _dragObjects) {
    DragDropObject* object = ref.Get();
    if (object != nullptr && object->Dragging() && target->Covers(*object)) lit = true;
  }
  float progress = 0.0f;
  for (const Engine::Ref<DragHoverObject>& ref : _hoverObjects) {
    const DragHoverObject* object = ref.Get();
    // A hold aimed at another place, or one no longer dragged, adds neither glow nor progress
    // here.
    if (object == nullptr || object->Target() != target || !object->Dragging()) continue;
    if (object->InRange()) lit = true;
    // With holds at 0.3 and 0.7 the fuller one, 0.7, is shown.
    progress = std::max(progress, object->HoverProgress());
  }
  Show(lit, progress);
}

void TargetHighlight::Show(bool lit, float progress) {
  _lit = lit;
  // Show runs every frame, so SetActive is called only when the state really changes.
  if (_highlight && _highlight->ActiveSelf() != lit) _highlight->SetActive(lit);
  const bool holding = progress > 0.0f;
  if (_progress && _progress->ActiveSelf() != holding) _progress->SetActive(holding);
  if (Engine::Image* fill = _progressFill.Get()) fill->SetFillAmount(progress);
}

}  // namespace Vexalo
