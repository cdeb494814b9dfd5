// Collision2D and ICollisionHandler: how the components of a collider's node hear that the collider
// started or stopped touching another one.
//
// The physics world delivers both in the fixed step, right after the simulation step, never while the
// simulation runs: a handler may create, move, disable or destroy bodies and colliders freely, and
// what it changes takes part from the next step. Enter and exit come once per pair of colliders,
// however many of their shapes touch. A collider that goes away while touching (disabled, destroyed)
// sends the other side its exit at the next fixed step.
#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Vector.h"

namespace Engine {

class Collider2D;

/// One side's view of a touching pair.
struct Collision2D {
  /// The collider of the node that receives the call.
  Ref<Collider2D> Collider;
  /// The collider it touches (null once that one has been freed).
  Ref<Collider2D> Other;
  /// Enter: a world point where the two touch (world units). Exit: the point of the enter.
  Vector2 Point;
};

/// Implemented by components that want to hear about their node's colliders touching others.
class ICollisionHandler {
 public:
  virtual ~ICollisionHandler() = default;
  virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
  virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
};

}  // namespace Engine
