// CircleCollider2D: a circle on the node's origin (plus the offset). Under a non-uniform scale it
// stays a circle, of the larger scaled radius.
#pragma once

#include "platform/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D final : public Collider2D {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  ColliderShape Shape() const override;

 private:
  friend struct PhysicsTypes;
  float _radius = 50.0f;
};

}  // namespace Engine
