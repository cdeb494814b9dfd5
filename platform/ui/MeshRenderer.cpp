/*
 * Finds a mesh's world box by transforming each vertex, which stays tight under rotation where
 * transforming a local box's corners may not.
 */
#include "platform/ui/MeshRenderer.h"

#include "platform/scene/SceneNode.h"
#include "platform/ui/MeshFilter.h"
#include "platform/ui/UiRect.h"

namespace Engine {

Bounds MeshRenderer::WorldBounds() const {
  Bounds bounds;
  const MeshFilter* filter = Node().GetComponent<MeshFilter>();
  if (filter == nullptr || filter->GetMesh() == nullptr) return bounds;
  const UiRect* rect = UiRect::Find(Node());
  // Without a rectangle the vertices are taken as world points already.
  const AffineMatrix toWorld = rect != nullptr ? rect->LocalToWorld() : AffineMatrix::Identity();
  for (const Vector3& v : filter->GetMesh()->Vertices) bounds.Encapsulate(toWorld.MultiplyPoint(v));
  return bounds;
}

}  // namespace Engine
