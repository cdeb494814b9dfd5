// PhysicsWorld: the 2D physics simulation of a world (over Box2D), stepped in the frame's fixed steps.
//
// Units: positions are world units (canvas units: the reference screen is 1080 × 1920 of them).
// The simulation works in metres, with one fixed conversion: UnitsPerMetre = 100. A level-sized
// object (100 to 500 units) is then 1 to 5 m, the size Box2D is tuned for, and under the default
// gravity of 9.81 m/s² something dropped from the top of the screen reaches the bottom in about two
// seconds, which reads as a natural fall on a phone. Gravity and velocities are given in world units.
//
// Each fixed step: bodies whose nodes were moved from code are moved to their nodes; the simulation
// advances one step; dynamic and kinematic bodies write their positions and rotations back to their
// nodes; then the collision enters and exits of the step are delivered (Collision2D.h).
#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Vector.h"
#include "platform/scene/World.h"

#include <memory>
#include <optional>

namespace Engine {

class Collider2D;
class Rigidbody2D;

/// The nearest collider along a ray.
struct RaycastHit2D {
  Ref<Collider2D> Collider;
  /// World units.
  Vector2 Point;
  /// The surface's outward normal at the point (unit length).
  Vector2 Normal;
  /// From the ray's origin to the point, in world units.
  float Distance = 0.0f;
};

class PhysicsWorld final : public WorldSystem {
 public:
  static constexpr float UnitsPerMetre = 100.0f;
  /// 9.81 m/s² downwards, in world units.
  static constexpr Vector2 DefaultGravity{0.0f, -9.81f * UnitsPerMetre};
  /// Solver iterations per step (Box2D's recommended values).
  static constexpr int VelocityIterations = 8;
  static constexpr int PositionIterations = 3;

  PhysicsWorld();
  ~PhysicsWorld() override;

  /// Adds the world's physics (or returns the one already there).
  static PhysicsWorld& Install(World& world);
  /// The world's physics, or null when it has none.
  static PhysicsWorld* Of(const World& world);

  /// World units per second squared.
  Vector2 Gravity() const;
  void SetGravity(Vector2 gravity);

  /// The nearest collider that the ray from `origin` along `direction` meets within `distance`
  /// world units, or nothing (also for a zero direction). A ray that starts inside a shape does not
  /// see that shape.
  std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance = 1.0e6f) const;

  /// Bodies in the simulation (rigidbodies and colliders' own static bodies).
  int BodyCount() const;

  void PhysicsStep(double step) override;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  struct Impl;

  // What the components ask of the simulation.
  void AddBody(Rigidbody2D& rigidbody);
  void RemoveBody(Rigidbody2D& rigidbody);
  void RefreshBody(Rigidbody2D& rigidbody);
  bool HasBody(const Rigidbody2D& rigidbody) const;
  Vector2 VelocityOf(const Rigidbody2D& rigidbody) const;
  void SetVelocityOf(Rigidbody2D& rigidbody, Vector2 velocity);
  float AngularVelocityOf(const Rigidbody2D& rigidbody) const;
  void SetAngularVelocityOf(Rigidbody2D& rigidbody, float degreesPerSecond);
  float MassOf(const Rigidbody2D& rigidbody) const;
  void AttachCollider(Collider2D& collider);
  void DetachCollider(Collider2D& collider);

  std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
