// Rigidbody2D: puts its node into the physics world as a body. A dynamic body falls and is pushed
// about, and its node follows the body's position and rotation after every step; a kinematic body
// moves only by its velocity; a static body never moves by itself. Moving the node from code moves
// the body with it (a teleport, at the next step).
//
// The body's shapes are the colliders on its node and below it (down to the next Rigidbody2D). The
// mass is automatic: the sum of the colliders' areas times their densities (a dynamic body with no
// area, only thin edges, weighs 1 kg). Velocities are in world units per second, angular velocity
// in degrees per second (counter-clockwise).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"

namespace Engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D final : public Component {
 public:
  RigidbodyType2D BodyType() const { return _bodyType; }
  void SetBodyType(RigidbodyType2D type);
  /// A multiplier of the world's gravity for this body.
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  /// When on, the body never turns.
  bool FreezeRotation() const { return _freezeRotation; }
  void SetFreezeRotation(bool freeze);

  /// True while the body is in the physics world (the component enabled, the world has physics).
  bool IsSimulated() const;
  Vector2 Velocity() const;
  void SetVelocity(Vector2 unitsPerSecond);
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// Kilograms; 0 while the body is not simulated.
  float Mass() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct PhysicsTypes;
  // Applies a changed setting to a simulated body.
  void Refresh();

  RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
  float _gravityScale = 1.0f;
  bool _freezeRotation = false;
};

}  // namespace Engine
