/*
 * Works out each position of the fall from elapsed game time rather than by adding steps, so
 * errors do not build up.
 */
#include "levels/AppleFallTarget.h"

#include "levels/CollectAppleButton.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"

namespace Vexalo {

void AppleFallTarget::MoveToTarget() {
  const CollectAppleButton* button = _collectButton.Get();
  const bool collected = button != nullptr && button->Collected();
  Engine::Log::Info("apple {}, button {}, collected {}", Node().Name(),
                    button != nullptr ? button->Node().Name() : "None", collected);
  if (collected) return;
  Node().SetActive(true);
  if (!_rectTransform) return;
  // A second drop during a fall replaces it and starts anew from the current position, so two
  // routines never move the same picture.
  if (_fall) StopRoutine(_fall);
  _fall = StartRoutine(Fall());
}

void AppleFallTarget::PlaceAt(Engine::Vector2 start, float progress) {
  // Halfway through the time, 0.5 * 0.5 = 0.25 of the distance is covered.
  _rectTransform->SetAnchoredPosition(start + (_targetPosition - start) * (progress * progress));
}

Engine::Routine AppleFallTarget::Fall() {
  const Engine::Time& time = GetTime();
  const Engine::Vector2 start = _rectTransform->AnchoredPosition();
  const double startTime = time.GameTime();
  const double endTime = startTime + static_cast<double>(_duration);
  PlaceAt(start, 0.0f);
  co_await Engine::NextFrame();
  while (_rectTransform) {
    const double now = time.GameTime();
    // Tested before the division below, so a _duration of 0 lands here instead of dividing by
    // zero.
    if (now >= endTime) {
      PlaceAt(start, 1.0f);
      co_return;
    }
    PlaceAt(start, static_cast<float>((now - startTime) / static_cast<double>(_duration)));
    co_await Engine::NextFrame();
  }
}

}  // namespace Vexalo
