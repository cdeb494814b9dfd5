/*
 * Moves a figure along a sine of the elapsed game time. OnEnable saves the rest pose, Update
 * computes from that pose rather than from the previous frame, so nothing accumulates, and
 * OnDisable writes it back.
 */
#include "ui/FigureMotion.h"

#include "platform/scene/Time.h"
#include "platform/ui/UiRect.h"

#include <cmath>
#include <numbers>

namespace Modules::UI {

void FigureMotion::OnEnable() {
  _elapsed = 0.0;
  if (const auto* rect = GetComponent<Engine::UiRect>()) {
    _restScale = rect->LocalScale();
    _restAngles = rect->LocalEulerAngles();
  }
}

void FigureMotion::OnDisable() {
  if (auto* rect = GetComponent<Engine::UiRect>()) {
    rect->SetLocalScale(_restScale);
    rect->SetLocalEulerAngles(_restAngles);
  }
}

void FigureMotion::Update() {
  auto* rect = GetComponent<Engine::UiRect>();
  // Written as a negation so that a NaN period is turned away along with zero and negative ones.
  if (rect == nullptr || !(_period > 0.0f)) return;
  _elapsed += GetTime().DeltaTime();
  const double phase = std::fmod(_elapsed / _period, 1.0);
  if (_motion == FigureMotionKind::Clap) {
    // A quick beat: up and back within each period, resting in between.
    const auto beat = static_cast<float>(std::sin(phase * std::numbers::pi));
    rect->SetLocalScale(_restScale * (1.0f + ClapScale * beat * beat));
  } else {
    const auto swing = static_cast<float>(std::sin(phase * 2.0 * std::numbers::pi));
    rect->SetLocalEulerAngles({_restAngles.x, _restAngles.y, _restAngles.z + WaveDegrees * swing});
  }
}

}  // namespace Modules::UI
