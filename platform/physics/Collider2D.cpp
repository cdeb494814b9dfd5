/*
 * Keeps the world's PhysicsWorld in step with each collider and works out the outlines of the four
 * shapes. A setter stores its value and then calls Rebuild, which attaches the collider again;
 * PhysicsWorld answers by calling Shape and reading density, friction and bounciness back from it.
 * The field must therefore be written before Rebuild runs.
 */
#include "platform/physics/Collider2D.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneNode.h"

namespace Engine {

void Collider2D::SetOffset(Vector2 offset) {
  _offset = offset;
  Rebuild();
}

void Collider2D::SetDensity(float density) {
  _density = density;
  Rebuild();
}

void Collider2D::SetFriction(float friction) {
  _friction = friction;
  Rebuild();
}

void Collider2D::SetBounciness(float bounciness) {
  _bounciness = bounciness;
  Rebuild();
}

// Attaching first detaches the fixtures made earlier, so repeated calls leave no duplicates. A
// value set while disabled waits in its field until OnEnable attaches the collider.
void Collider2D::Rebuild() {
  if (!IsActiveAndEnabled()) return;
  if (auto* physics = PhysicsWorld::Of(GetWorld())) physics->AttachCollider(*this);
}

void Collider2D::OnEnable() {
  if (auto* physics = PhysicsWorld::Of(GetWorld()))
    physics->AttachCollider(*this);
  else
    Log::Error("collider on \"{}\": the world has no physics; it takes no part", Node().Path());
}

void Collider2D::OnDisable() {
  if (auto* physics = PhysicsWorld::Of(GetWorld())) physics->DetachCollider(*this);
}

// ---- Shapes ------------------------------------------------------------------------------------------

void BoxCollider2D::SetSize(Vector2 size) {
  _size = size;
  Rebuild();
}

// Corners run counter-clockwise from the lower left. Size 100 by 100 with offset (10, 0) gives x
// from -40 to 60 and y from -50 to 50.
ColliderShape BoxCollider2D::Shape() const {
  const Vector2 half = _size * 0.5f;
  const Vector2 centre = Offset();
  return {ColliderShape::Kind::Polygon,
          {centre + Vector2{-half.x, -half.y}, centre + Vector2{half.x, -half.y}, centre + Vector2{half.x, half.y},
           centre + Vector2{-half.x, half.y}},
          0.0f};
}

void CircleCollider2D::SetRadius(float radius) {
  _radius = radius;
  Rebuild();
}

ColliderShape CircleCollider2D::Shape() const { return {ColliderShape::Kind::Circle, {Offset()}, _radius}; }

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  _points = std::move(points);
  Rebuild();
}

// The offset goes onto a copy; adding it to _points itself would shift the shape further at each
// rebuild.
ColliderShape PolygonCollider2D::Shape() const {
  ColliderShape shape{ColliderShape::Kind::Polygon, _points, 0.0f};
  for (auto& point : shape.Points) point += Offset();
  return shape;
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  _points = std::move(points);
  Rebuild();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
  _edgeRadius = radius;
  Rebuild();
}

// Fewer than two points make no segment, which PhysicsWorld reports as an error when it builds the
// fixtures.
ColliderShape EdgeCollider2D::Shape() const {
  ColliderShape shape{ColliderShape::Kind::Edges, _points, _edgeRadius};
  for (auto& point : shape.Points) point += Offset();
  return shape;
}

}  // namespace Engine
