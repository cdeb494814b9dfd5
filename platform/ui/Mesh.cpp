/*
 * Grows an axis-aligned box point by point to get a mesh's bounds, and checks the mesh's arrays
 * against each other.
 */
#include "platform/ui/Mesh.h"

#include <algorithm>

namespace Engine {

void Bounds::Encapsulate(Vector3 point) {
  if (Empty) {
    // Merging with the default corners instead would pull the origin into every box.
    Min = Max = point;
    Empty = false;
    return;
  }
  Min = {std::min(Min.x, point.x), std::min(Min.y, point.y), std::min(Min.z, point.z)};
  Max = {std::max(Max.x, point.x), std::max(Max.y, point.y), std::max(Max.z, point.z)};
}

void Mesh::Clear() {
  Vertices.clear();
  Colors.clear();
  Uvs.clear();
  Triangles.clear();
}

Bounds Mesh::GetBounds() const {
  Bounds bounds;
  for (const Vector3& v : Vertices) bounds.Encapsulate(v);
  return bounds;
}

bool Mesh::IsWellFormed() const {
  if (Colors.size() != Vertices.size() || Uvs.size() != Vertices.size() || Triangles.size() % 3 != 0) return false;
  const auto count = static_cast<std::int64_t>(Vertices.size());
  // The count is signed, so a negative index fails instead of wrapping to a large value.
  return std::all_of(Triangles.begin(), Triangles.end(), [count](std::int32_t i) { return i >= 0 && i < count; });
}

}  // namespace Engine
