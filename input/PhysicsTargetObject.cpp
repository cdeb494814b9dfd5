/*
 * Writes one boolean graph variable from both collision callbacks, so the latest callback decides
 * its value.
 */
#include "input/PhysicsTargetObject.h"

#include "input/GraphFlag.h"

void PhysicsTargetObject::OnCollisionEnter2D(const Engine::Collision2D&) {
  Vexalo::SetGraphFlag(_blackboard.Get(), CollisionVariable, true, Node());
}

void PhysicsTargetObject::OnCollisionExit2D(const Engine::Collision2D&) {
  Vexalo::SetGraphFlag(_blackboard.Get(), CollisionVariable, false, Node());
}
