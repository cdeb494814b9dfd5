/*
 * Animates an image's fill amount over game time, with one routine that writes a value per frame
 * through SetFill.
 */
#include "map/LocationPath.h"

#include "platform/scene/Time.h"

namespace Vexalo {

void LocationPath::SetFill(float amount) {
  if (Engine::Image* image = _fillImage.Get()) image->SetFillAmount(amount);
}

Engine::RoutineHandle LocationPath::Fill() { return StartRoutine(FillRoutine(0, 1)); }

Engine::Routine LocationPath::FillRoutine(int from, int to) {
  SetFill(static_cast<float>(from));
  const double start = GetTime().GameTime();
  const double end = start + _duration;
  const auto change = static_cast<float>(to - from);
  // A duration of 0 never enters the loop, so nothing is divided by it and the fill goes straight
  // to its end value.
  while (GetTime().GameTime() < end) {
    const auto t = static_cast<float>((GetTime().GameTime() - start) / _duration);
    SetFill(_fillCurve.Evaluate(t) * change + static_cast<float>(from));
    co_await Engine::NextFrame();
  }
  // The loop ends without evaluating the curve at 1, so the final value is set here.
  SetFill(_fillCurve.Evaluate(1.0f) * change + static_cast<float>(from));
}

}  // namespace Vexalo
