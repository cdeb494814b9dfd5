/*
 * Steers a coin effect's particles into the counter's icon and animates the icon as they land.
 * Update copies the live particles out, changes the copies and writes them back, and only that
 * last step makes a move or an early end take effect. Start has to run first, as popping, easing
 * and restoring all work from the scale it records.
 */
#include "map/ParticleSystemGoalFX.h"

#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <span>

namespace Vexalo {

namespace {

Engine::Vector3 Lerp(Engine::Vector3 from, Engine::Vector3 to, float t) {
  return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

float DistanceSquared(Engine::Vector3 a, Engine::Vector3 b) {
  const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
  return x * x + y * y + z * z;
}

}  // namespace

void ParticleSystemGoalFX::Start() {
  _target = GetWorld().Root().GetComponentInChildren<CoinsCounter>();
  if (const Engine::UiRect* icon = Icon()) _targetScale = icon->LocalScale();
}

void ParticleSystemGoalFX::Update() {
  Engine::UiRect* icon = Icon();
  Engine::ParticleEffect* effect = _particleSystem1.Get();
  if (icon == nullptr) return;
  const Engine::Vector3 goal = icon->WorldPosition();
  if (effect != nullptr) {
    const std::size_t count = effect->GetParticles(_particles);
    for (std::size_t i = 0; i < count; ++i) {
      Engine::Particle& particle = _particles[i];
      // A particle without a start lifetime counts as fully spent, which avoids a division by zero
      // and puts it on the goal at once.
      const float spent =
          particle.StartLifetime > 0.0f ? 1.0f - particle.RemainingLifetime / particle.StartLifetime : 1.0f;
      const float t = std::clamp(spent, 0.0f, 1.0f);
      // Halfway through its life, t = 0.5 covers 0.125 of the way still left.
      particle.Position = Lerp(particle.Position, goal, t * t * t);
      if (DistanceSquared(particle.Position, goal) < ArrivalDistanceSquared) {
        particle.RemainingLifetime = 0.0f;
        icon->SetLocalScale(_targetScale * PopScale);
      }
    }
    effect->SetParticles(std::span<const Engine::Particle>(_particles.data(), count), count);
  }
  // Capped at 1 so that a long frame cannot overshoot the rest scale: 0.016 s gives 0.32, while
  // 0.1 s would give 2.
  const float ease = std::min(1.0f, EaseRate * static_cast<float>(GetTime().DeltaTime()));
  icon->SetLocalScale(Lerp(icon->LocalScale(), _targetScale, ease));
}

void ParticleSystemGoalFX::RestoreIcon() {
  if (Engine::UiRect* icon = Icon()) icon->SetLocalScale(_targetScale);
}

void ParticleSystemGoalFX::OnDisable() { RestoreIcon(); }

void ParticleSystemGoalFX::OnDestroy() { RestoreIcon(); }

}  // namespace Vexalo
