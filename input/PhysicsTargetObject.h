// PhysicsTargetObject: tells the level's graph whether something touches this object's collider: the
// graph variable "OnCollision" becomes true when a collision begins and false when it ends (a falling
// drawn line landing on a picture, for example). It sits on a node with a 2D collider.
#pragma once

#include "input/InputTypes.h"
#include "platform/graph/GraphOwner.h"
#include "platform/physics/Collision2D.h"
#include "platform/scene/Component.h"

class PhysicsTargetObject : public Engine::Component, public Engine::ICollisionHandler {
 public:
  static constexpr const char* CollisionVariable = "OnCollision";

  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
  void OnCollisionExit2D(const Engine::Collision2D& collision) override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  Engine::Ref<Engine::GraphOwner> _blackboard;
};
