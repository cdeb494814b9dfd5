// ScaleParticle: fits an effect authored for a container of `_sizeX` × `_sizeY` to the container it
// sits in. Each time it is enabled it takes the nearest rectangle (its own node's) of size w × h and
// sets the node's local scale to (w / _sizeX, h / _sizeY), keeping z, and lifts it to y = h / 2 (x
// and z kept). An authored size of 0 leaves that axis' scale as it was.
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class ScaleParticle final : public Engine::Component {
 public:
  explicit ScaleParticle(float sizeX = 8.0f, float sizeY = 4.0f) : _sizeX(sizeX), _sizeY(sizeY) {}

 protected:
  void OnEnable() override;

 private:
  friend struct MapTypes;
  float _sizeX = 8.0f;
  float _sizeY = 4.0f;
};

}  // namespace Vexalo
