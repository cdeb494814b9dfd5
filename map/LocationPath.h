// LocationPath: the path on the map that leads to a location. Its image fills by amount from 0 to 1
// along the editor-set curve while the location unlocks, in `_duration` seconds of game time (so it
// stands still while an advert holds the time scale at 0).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Image.h"

namespace Vexalo {

class LocationPath final : public Engine::Component {
 public:
  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::Image> fillImage, Engine::AnimationCurve fillCurve, float duration = 1.2f) {
    _fillImage = fillImage;
    _fillCurve = std::move(fillCurve);
    _duration = duration;
  }

  /// Sets the image's fill amount (nothing without an image).
  void SetFill(float amount);
  /// Starts the fill from 0 to 1 on this path; the handle ends with it.
  Engine::RoutineHandle Fill();

 private:
  friend struct MapTypes;
  /// Fill = curve((now - start) / duration) * (to - from) + from each frame until the duration is up,
  /// then curve(1) * (to - from) + from.
  Engine::Routine FillRoutine(int from, int to);

  Engine::Ref<Engine::Image> _fillImage;
  /// Easing over 0..1; a straight line unless content sets one.
  Engine::AnimationCurve _fillCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float _duration = 1.2f;
};

}  // namespace Vexalo
