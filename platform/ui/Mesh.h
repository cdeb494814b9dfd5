// Mesh: triangles for the renderer to draw in a node's local space, with a colour and texture
// coordinate per vertex, and the box around them. A line renderer bakes itself into one; a mesh
// filter holds one for a mesh renderer to draw.
#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Vector.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// An axis-aligned box, by its least and greatest corners. Empty (no point in it) by default.
struct Bounds {
  Vector3 Min{0, 0, 0};
  Vector3 Max{0, 0, 0};
  bool Empty = true;

  Vector3 Center() const { return (Min + Max) * 0.5f; }
  Vector3 Size() const { return Empty ? Vector3{} : Max - Min; }
  /// Widens the box to hold `point`.
  void Encapsulate(Vector3 point);
};

class Mesh {
 public:
  /// Vertices; every entry of Colors and Uvs belongs to the vertex of the same index.
  std::vector<Vector3> Vertices;
  std::vector<Color> Colors;
  std::vector<Vector2> Uvs;
  /// Three vertex indices per triangle.
  std::vector<std::int32_t> Triangles;

  void Clear();
  /// The box around the vertices (empty for a mesh without any).
  Bounds GetBounds() const;
  /// Whether every triangle index names a vertex and every vertex has a colour and coordinates.
  bool IsWellFormed() const;
};

}  // namespace Engine
