// LocationProgressBar: the level-win screen's bar of the hammers held against the cost of the
// location's next stage. Init shows `from` hammers, then (when they fall short of the target) waits
// `delay` seconds and eases the bar to `to` over `_duration` seconds of game time along the editor
// curve, with a hammer picture filling alongside and a percentage label ("75%": the fraction of the
// target, cut towards zero, kept within 0 to 100). From the moment the label reaches 100% the effect
// is shown. The callback runs once, when the fill is over (at once when `from` already reaches the
// target).
//
// A target of 0 (a stage that costs nothing, or no target at all) has no fraction: the bar, the
// picture and the label show it as reached (full, 100%), the effect is shown and the callback runs at
// once.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <cstdint>
#include <functional>

namespace Vexalo {

class LocationProgressBar final : public Engine::Component {
 public:
  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::Image> fillImage, Engine::Ref<Engine::Image> hammer,
                 Engine::Ref<Engine::TextLabel> percent, Engine::Ref<Engine::SceneNode> fx,
                 Engine::AnimationCurve fillCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f),
                 float duration = 0.5f) {
    _fillImage = fillImage;
    _hammer = hammer;
    _percent = percent;
    _fx = fx;
    _fillCurve = std::move(fillCurve);
    _duration = duration;
  }

  /// Shows `from` of `target` hammers and animates to `to` (see above). `callback` may be empty.
  void Init(std::int32_t from, std::int32_t to, std::int32_t target, float delay, std::function<void()> callback);

 protected:
  void OnDisable() override;

 private:
  friend struct MapTypes;
  /// Shows `value` hammers of the target on the bar, the picture and the label.
  void SetFill(float value);
  Engine::Routine FillRoutine(std::function<void()> callback);
  void ShowFx(bool shown);

  Engine::Ref<Engine::Image> _fillImage;
  Engine::Ref<Engine::Image> _hammer;
  Engine::Ref<Engine::TextLabel> _percent;
  Engine::AnimationCurve _fillCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Ref<Engine::SceneNode> _fx;
  std::int32_t _from = 0;
  std::int32_t _to = 0;
  std::int32_t _target = 0;
  float _duration = 0.5f;
  float _delay = 0.0f;
  Engine::RoutineHandle _fill;
};

}  // namespace Vexalo
