// ParticleSystemGoalFX: makes the particles of a coin effect fly into the coin counter. Before its
// first frame it looks for an active coin counter in the scene and remembers its coin icon's scale;
// then every frame each live particle (up to 50) moves towards the icon by t³ of the remaining way,
// t being the part of its life already spent, so a coin leaves slowly and lands fast. A particle
// that comes within a squared distance of 0.1 of the icon ends there and pops the icon to 1.7 times
// its scale; the icon eases back at 20 × the frame time per frame. Without a counter (or without a
// coin icon on it) the effect's particles are left alone. When the component stops, the icon gets
// its remembered scale back.
#pragma once

#include "core/CoinsCounter.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"
#include "platform/ui/ParticleEffect.h"

#include <array>

namespace Vexalo {

class ParticleSystemGoalFX final : public Engine::Component {
 public:
  /// Particles steered per frame.
  static constexpr std::size_t BufferSize = 50;
  /// Squared distance from the icon within which a particle arrives.
  static constexpr float ArrivalDistanceSquared = 0.1f;
  /// The icon's scale on an arrival, as a multiple of its remembered scale.
  static constexpr float PopScale = 1.7f;
  /// How fast the icon eases back, per second.
  static constexpr float EaseRate = 20.0f;

  /// Sets the editor field from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::ParticleEffect> particleSystem1) { _particleSystem1 = particleSystem1; }

  /// The counter found before the first frame, or null.
  CoinsCounter* Target() const { return _target.Get(); }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend struct MapTypes;
  Engine::UiRect* Icon() const { return _target ? _target->CoinTarget() : nullptr; }
  void RestoreIcon();

  Engine::Ref<Engine::ParticleEffect> _particleSystem1;
  Engine::Ref<CoinsCounter> _target;
  Engine::Vector3 _targetScale{1.0f, 1.0f, 1.0f};
  std::array<Engine::Particle, BufferSize> _particles{};
};

}  // namespace Vexalo
