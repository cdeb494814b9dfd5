/*
 * Adds a one-way _isPlaced flag to the inherited rectangle test, so that one drop is accepted and
 * later ones are refused with a visible mistake.
 */
#include "input/DragDropRectSingleTarget.h"

#include "input/DragDropObject.h"
#include "logic/UserMistakeMarker.h"
#include "platform/scene/Log.h"

bool DragDropRectSingleTarget::TryDropObject(DragDropObject& dragDropObject) {
  if (!Covers(dragDropObject)) return false;
  if (!_isPlaced) {
    // Set before the event is raised, so a listener that tries another drop already finds the
    // place taken.
    _isPlaced = true;
    // Snapping comes first so that ObjectDropped listeners see the object in its final position.
    if (_snap) Snap(dragDropObject);
    InvokeObjectDropped(dragDropObject, *this);
    return true;
  }
  // The place is taken: the object goes back and the player sees the mistake here.
  dragDropObject.Return();
  if (Vexalo::UserMistakeMarker* marker = _mistakeMarker.Get())
    marker->ShowMarker(Engine::UiRect::Of(Node()).AnchoredPosition());
  else
    Engine::Log::Error("DragDropRectSingleTarget \"{}\" has no mistake marker", Node().Path());
  return false;
}

void DragDropRectSingleTarget::Snap(DragDropObject& dragDropObject) {
  if (!_snapTransform) return;
  Engine::UiRect& rect = Engine::UiRect::Of(dragDropObject.Node());
  rect.SetWorldPosition(Engine::UiRect::Of(*_snapTransform).WorldPosition());
  rect.SetLocalEulerAngles(_snapEulerLocalRotation);
}
