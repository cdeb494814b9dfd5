// PolygonCollider2D: a closed outline of points, convex or not (not self-crossing). A convex outline
// of up to eight points is one shape; anything else is cut into triangles.
#pragma once

#include "platform/physics/Collider2D.h"

namespace Engine {

class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& Points() const { return _points; }
  void SetPoints(std::vector<Vector2> points);
  ColliderShape Shape() const override;

 private:
  friend struct PhysicsTypes;
  std::vector<Vector2> _points{{-50.0f, -50.0f}, {50.0f, -50.0f}, {50.0f, 50.0f}, {-50.0f, 50.0f}};
};

}  // namespace Engine
