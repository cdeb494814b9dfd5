/*
 * Sets up the node's particle effect and fires one burst of coins on each enable. Continuous
 * emission is off, so the explicit Emit supplies the coins; it runs last, once look, picture and
 * emitter position are set.
 */
#include "map/CoinBurst.h"

#include "platform/ui/ParticleEffect.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

namespace {

Engine::ParticleEffect::Settings CoinLook() {
  Engine::ParticleEffect::Settings settings;
  settings.Looping = false;
  settings.PlayOnAwake = false;
  settings.Duration = 0.5f;
  settings.EmissionRate = 0.0f;
  settings.StartLifetime = {0.9f, 1.2f};
  settings.StartSpeed = {500.0f, 900.0f};
  settings.StartSize = {70.0f, 90.0f};
  settings.StartRotation = {-30.0f, 30.0f};
  settings.Direction = {0.0f, 1.0f, 0.0f};
  settings.SpreadDegrees = 140.0f;
  // Pulls against the upward launch: a coin leaving straight up at 600 stops rising after 0.5
  // seconds, then falls.
  settings.Gravity = {0.0f, -1200.0f, 0.0f};
  settings.MaxParticles = 50;
  return settings;
}

}  // namespace

void CoinBurst::OnEnable() {
  auto* effect = GetComponent<Engine::ParticleEffect>();
  if (effect == nullptr) return;
  effect->SetSettings(CoinLook());
  // Made on the first showing and kept for later ones.
  if (!_sprite) _sprite = Engine::Sprite::FromEmoji("coin", U"\U0001FA99", {64.0f, 64.0f});
  effect->SetSprite(_sprite);
  if (const auto* rect = GetComponent<Engine::UiRect>()) effect->SetEmitterPosition(rect->WorldPosition());
  effect->Emit(_count);
}

}  // namespace Vexalo
