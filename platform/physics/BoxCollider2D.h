// BoxCollider2D: a rectangle of a given size centred on the node's origin (plus the offset).
#pragma once

#include "platform/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size);
  ColliderShape Shape() const override;

 private:
  friend struct PhysicsTypes;
  Vector2 _size{100.0f, 100.0f};
};

}  // namespace Engine
