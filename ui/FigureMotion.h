// FigureMotion: keeps a picture figure moving while it is shown, on game time, so a still emoji
// reads as a character: Clap pulses its scale (claps, a heart beating), Wave rocks it about its pivot
// (a waving figure). Each time the node becomes active the motion starts again from rest, and the
// rest scale and angle come back when it is switched off.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"

namespace Modules::UI {

enum class FigureMotionKind { Clap, Wave };

class FigureMotion final : public Engine::Component {
 public:
  /// Scale added at the top of a Clap pulse.
  static constexpr float ClapScale = 0.14f;
  /// Degrees to each side of a Wave.
  static constexpr float WaveDegrees = 12.0f;

  explicit FigureMotion(FigureMotionKind motion = FigureMotionKind::Clap, float period = 0.5f)
      : _motion(motion), _period(period) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend struct ScreenTypes;
  FigureMotionKind _motion = FigureMotionKind::Clap;
  float _period = 0.5f;  // seconds of one beat or one rock to and fro

  Engine::Vector3 _restScale{1.0f, 1.0f, 1.0f};
  Engine::Vector3 _restAngles;
  double _elapsed = 0.0;
};

}  // namespace Modules::UI
