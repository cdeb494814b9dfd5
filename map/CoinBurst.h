// CoinBurst: the coin effect of the reward screens. Its node's particle effect gets the coin look
// (a picture of a coin, a burst thrown upwards and out, a short life) and, each time the node is
// shown, bursts `_count` coins from the centre of the node's rectangle; ParticleSystemGoalFX on the
// same node then flies them into the coin counter. (Particle settings are authored in code for now,
// so the look lives here rather than in content.)
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <memory>

namespace Vexalo {

class CoinBurst final : public Engine::Component {
 public:
  explicit CoinBurst(std::int32_t count = 12) : _count(count) {}

 protected:
  void OnEnable() override;

 private:
  friend struct MapTypes;
  std::int32_t _count = 12;
  std::shared_ptr<const Engine::Sprite> _sprite;
};

}  // namespace Vexalo
