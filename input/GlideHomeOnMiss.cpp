/*
 * Animates the way home after a missed drop. Missed starts the routine Glide, replacing one that
 * still runs. Glide fixes both end points once and places the element by elapsed time, so the
 * frame rate does not change how long the slide takes.
 */
#include "input/GlideHomeOnMiss.h"

#include "platform/scene/Time.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace Vexalo {

float GlideHomeOnMiss::EaseOut(float fraction) {
  const float rest = 1.0f - std::clamp(fraction, 0.0f, 1.0f);
  // At half the time, 1 - 0.125 = 0.875 of the way is done.
  return 1.0f - rest * rest * rest;
}

void GlideHomeOnMiss::OnEnable() {
  if (DragDropObject* object = GetComponent<DragDropObject>()) Subscribe(object->MissedDrop, &GlideHomeOnMiss::Missed);
}

void GlideHomeOnMiss::Missed(DragDropObject& dragObject, const Engine::PointerEvent&) {
  if (_glide) StopRoutine(_glide);
  _glide = StartRoutine(Glide(&dragObject));
}

Engine::Routine GlideHomeOnMiss::Glide(Engine::Ref<DragDropObject> object) {
  Engine::Ref<Engine::UiRect> rect = object->Element();
  if (!rect) co_return;
  const Engine::Time& time = GetTime();
  const double startTime = time.GameTime();
  const Engine::Vector3 start = rect->LocalPosition();
  const Engine::Vector3 home = object->DefaultPosition();
  // Tested again after each wait, as the object or its element may be destroyed between frames.
  while (object && rect && !object->Dragging()) {
    const double elapsed = time.GameTime() - startTime;
    // A duration of zero leaves here, before the division below.
    if (_duration <= 0.0f || elapsed >= static_cast<double>(_duration)) {
      object->Return();
      co_return;
    }
    const float eased = EaseOut(static_cast<float>(elapsed / static_cast<double>(_duration)));
    rect->SetLocalPosition(start + (home - start) * eased);
    co_await Engine::NextFrame();
  }
}

}  // namespace Vexalo
