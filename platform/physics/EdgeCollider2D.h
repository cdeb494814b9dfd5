// EdgeCollider2D: an open polyline of segments, solid from both sides, thickened by the edge radius
// on either side (a drawn line, the floor of a level).
//
// On a static or kinematic body each segment is an edge with rounded ends. On a dynamic body each
// segment is a thin box (as thick as twice the edge radius, at least a hair) so that a falling
// line has area, hence mass, and lands on edges too: two bare edges never collide.
#pragma once

#include "platform/physics/Collider2D.h"

namespace Engine {

class EdgeCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& Points() const { return _points; }
  void SetPoints(std::vector<Vector2> points);
  float EdgeRadius() const { return _edgeRadius; }
  void SetEdgeRadius(float radius);
  ColliderShape Shape() const override;

 private:
  friend struct PhysicsTypes;
  std::vector<Vector2> _points{{-50.0f, 0.0f}, {50.0f, 0.0f}};
  float _edgeRadius = 0.0f;
};

}  // namespace Engine
