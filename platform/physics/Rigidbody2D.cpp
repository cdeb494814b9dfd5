/*
 * Keeps a body's settings on the component and leaves its motion to the PhysicsWorld, which is
 * asked for velocities and mass each time. Enabling adds the body and disabling removes it; in
 * between, a setter stores its value and then has the world apply it. While no physics is
 * reachable, settings are still kept, but velocities read zero and writes to them are dropped.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneNode.h"

namespace Engine {

namespace {

// Null both for an inactive component and for a world without physics, so callers need a single
// check.
PhysicsWorld* PhysicsOf(const Component& component) {
  return component.IsActiveAndEnabled() ? PhysicsWorld::Of(component.GetWorld()) : nullptr;
}

}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  // Setting the current type again must not cost a rebuild.
  if (_bodyType == type) return;
  _bodyType = type;
  // The shapes depend on the type (edges are solid on dynamic bodies): build the body afresh.
  if (auto* physics = PhysicsOf(*this)) {
    physics->RemoveBody(*this);
    physics->AddBody(*this);
  }
}

void Rigidbody2D::SetGravityScale(float scale) {
  _gravityScale = scale;
  Refresh();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  _freezeRotation = freeze;
  Refresh();
}

void Rigidbody2D::Refresh() {
  if (auto* physics = PhysicsOf(*this)) physics->RefreshBody(*this);
}

bool Rigidbody2D::IsSimulated() const {
  const auto* physics = PhysicsOf(*this);
  return physics != nullptr && physics->HasBody(*this);
}

Vector2 Rigidbody2D::Velocity() const {
  const auto* physics = PhysicsOf(*this);
  return physics != nullptr ? physics->VelocityOf(*this) : Vector2{};
}

void Rigidbody2D::SetVelocity(Vector2 unitsPerSecond) {
  if (auto* physics = PhysicsOf(*this)) physics->SetVelocityOf(*this, unitsPerSecond);
}

float Rigidbody2D::AngularVelocity() const {
  const auto* physics = PhysicsOf(*this);
  return physics != nullptr ? physics->AngularVelocityOf(*this) : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (auto* physics = PhysicsOf(*this)) physics->SetAngularVelocityOf(*this, degreesPerSecond);
}

float Rigidbody2D::Mass() const {
  const auto* physics = PhysicsOf(*this);
  return physics != nullptr ? physics->MassOf(*this) : 0.0f;
}

void Rigidbody2D::OnEnable() {
  if (auto* physics = PhysicsWorld::Of(GetWorld()))
    physics->AddBody(*this);
  else
    Log::Error("Rigidbody2D on \"{}\": the world has no physics; the body is not simulated", Node().Path());
}

void Rigidbody2D::OnDisable() {
  // Looks the world up directly: PhysicsOf also requires an active component, which may no longer
  // hold while it is being switched off, and the body would then stay behind.
  if (auto* physics = PhysicsWorld::Of(GetWorld())) physics->RemoveBody(*this);
}

}  // namespace Engine
