// MeshFilter: holds the mesh that the mesh renderer on the same node draws. The mesh is shared, so a
// baked line can be handed over without a copy; null means nothing to draw.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Mesh.h"

#include <memory>

namespace Engine {

class MeshFilter final : public Component {
 public:
  const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

 private:
  std::shared_ptr<const Mesh> _mesh;
};

}  // namespace Engine
