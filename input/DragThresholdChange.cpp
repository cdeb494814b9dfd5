/*
 * Swaps the threshold in Start and OnDestroy, with _thresholdDefault holding the old value in
 * between.
 */
#include "input/DragThresholdChange.h"

#include "platform/input/EventSystem.h"
#include "platform/scene/Log.h"

void DragThresholdChange::Start() {
  Engine::EventSystem* eventSystem = Engine::EventSystem::Current(GetWorld());
  if (eventSystem == nullptr) {
    Engine::Log::Error("DragThresholdChange \"{}\": there is no event system", Node().Path());
    return;
  }
  // Must be read before the next line overwrites it.
  _thresholdDefault = eventSystem->PixelDragThreshold();
  eventSystem->SetPixelDragThreshold(_pixelDragThreshold);
}

void DragThresholdChange::OnDestroy() {
  // Empty when Start found no event system, so there is nothing to restore.
  if (!_thresholdDefault) return;
  if (Engine::EventSystem* eventSystem = Engine::EventSystem::Current(GetWorld()))
    eventSystem->SetPixelDragThreshold(*_thresholdDefault);
}
