// MeshRenderer: draws the mesh of the mesh filter on its node, in the node's local space (through its
// rectangle's local-to-world transform), each vertex's colour multiplied by the material's colour.
// It draws in the node's place in the hierarchy order, like the node's graphics.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Material.h"
#include "platform/ui/Mesh.h"

namespace Engine {

class MeshRenderer final : public Component {
 public:
  const Engine::Material& GetMaterial() const { return _material; }
  void SetMaterial(const Engine::Material& material) { _material = material; }

  /// The world-space box around the drawn mesh (the filter's mesh through the node's transform);
  /// empty without a filter or mesh.
  Bounds WorldBounds() const;

 private:
  friend struct UiTypes;  // registers the editor-set fields with the content registry
  Engine::Material _material;
};

}  // namespace Engine
