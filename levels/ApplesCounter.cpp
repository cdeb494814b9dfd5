/*
 * Sends apple pictures flying from a given position, turn and scale to their own places, ending
 * upright at scale 1. Each ShowAnimation call uses up the next entry of _apples and starts a
 * separate Flight, so flights can overlap. Calls after the last entry do nothing.
 */
#include "levels/ApplesCounter.h"

#include "platform/scene/Time.h"

namespace Vexalo {

void ApplesCounter::ShowAnimation(Engine::Vector2 position, float rotation, float scale) {
  if (_appleIndex < 0 || static_cast<std::size_t>(_appleIndex) >= _apples.size()) return;
  Engine::Ref<Engine::UiRect> picture = _apples[static_cast<std::size_t>(_appleIndex)];
  if (picture) StartRoutine(Flight(picture, position, rotation, scale));
  ++_appleIndex;
}

Engine::Routine ApplesCounter::Flight(Engine::Ref<Engine::UiRect> picture, Engine::Vector2 start, float rotation,
                                      float scale) {
  const Engine::Time& time = GetTime();
  const double startTime = time.GameTime();
  const double endTime = startTime + static_cast<double>(_duration);
  // Read before place() first moves the picture, as its resting spot is the destination.
  const Engine::Vector2 target = picture->AnchoredPosition();
  const auto place = [&](float t) {
    // Fast start, slow finish: t = 0.5 gives u = 1.5 * 0.5 = 0.75.
    const float u = (2.0f - t) * t;
    picture->SetAnchoredPosition(start + (target - start) * u);
    picture->SetLocalEulerAngles({0.0f, 0.0f, rotation + u * (0.0f - rotation)});
    const float s = scale + u * (1.0f - scale);
    picture->SetLocalScale({s, s, s});
  };
  // Placed at the start before activation, so it is not seen at its destination first.
  place(0.0f);
  picture->Node().SetActive(true);
  co_await Engine::NextFrame();
  while (picture) {
    const double now = time.GameTime();
    if (now >= endTime) {
      place(1.0f);
      co_return;
    }
    place(static_cast<float>((now - startTime) / static_cast<double>(_duration)));
    co_await Engine::NextFrame();
  }
}

}  // namespace Vexalo
