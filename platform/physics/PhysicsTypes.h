// RegisterPhysicsTypes: makes bodies and colliders readable from content files.
//
//   {"type": "Rigidbody2D", "_bodyType": "Dynamic" | "Kinematic" | "Static", "_gravityScale": 1,
//    "_freezeRotation": false}
//   {"type": "BoxCollider2D", "_size": [w, h]}
//   {"type": "CircleCollider2D", "_radius": r}
//   {"type": "PolygonCollider2D", "_points": [[x, y], ...]}
//   {"type": "EdgeCollider2D", "_points": [[x, y], ...], "_edgeRadius": r}
// Every collider also takes "_offset", "_density", "_friction" and "_bounciness". Lengths are in
// the node's local units.
#pragma once

namespace Engine {

class Registry;

void RegisterPhysicsTypes(Registry& registry);

}  // namespace Engine
