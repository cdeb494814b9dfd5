// Collider2D: the base of the shapes a body is made of (BoxCollider2D, CircleCollider2D,
// PolygonCollider2D, EdgeCollider2D).
//
// A collider's shape is given in its node's local space (so it turns and scales with the node) and
// joins the nearest enabled Rigidbody2D on its node or above it; a collider with no body above it
// is static ground of its own. A shape that cannot be built (a zero-sized box, a polygon with no
// area) is reported with the node's path and takes no part. Changing a collider's shape from code
// rebuilds it at once.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"

#include <vector>

namespace Engine {

/// A collider's outline in its node's local space, as the physics world builds it.
struct ColliderShape {
  enum class Kind {
    Circle,   // Points[0] is the centre, Radius the radius
    Polygon,  // Points is a closed outline (convex or not)
    Edges,    // Points is an open polyline, Radius its thickness on either side
  };
  Kind ShapeKind = Kind::Polygon;
  std::vector<Vector2> Points;
  float Radius = 0.0f;
};

class Collider2D : public Component {
 public:
  /// Moves the shape within its node (local units).
  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset);
  /// Kilograms per square metre; sets the body's mass with the shape's area.
  float Density() const { return _density; }
  void SetDensity(float density);
  float Friction() const { return _friction; }
  void SetFriction(float friction);
  /// Restitution: 0 does not bounce, 1 bounces back as fast.
  float Bounciness() const { return _bounciness; }
  void SetBounciness(float bounciness);

  /// The outline to build, offset applied.
  virtual ColliderShape Shape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Rebuilds the shape in the physics world after a change (does nothing while disabled).
  void Rebuild();

 private:
  friend struct PhysicsTypes;

  Vector2 _offset;
  float _density = 1.0f;
  float _friction = 0.4f;
  float _bounciness = 0.0f;
};

}  // namespace Engine
