#include "platform/ui/LineRenderer.h"

#include "platform/scene/SceneNode.h"
#include "platform/ui/UiRect.h"

#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// `v` scaled to length 1, or null when it is too short to have a direction.
bool Normalize(Vector3& v) {
  const float length = v.Magnitude();
  if (!(length > 1e-12f) || !std::isfinite(length)) return false;
  v = v / length;
  return true;
}

AffineMatrix NodeToWorld(const SceneNode& node) {
  const UiRect* rect = UiRect::Find(node);
  return rect != nullptr ? rect->LocalToWorld() : AffineMatrix::Identity();
}

}  // namespace

void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return {};
  return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= PositionCount()) return;
  _positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::BuildWorldMesh(Mesh& mesh) const {
  mesh.Clear();
  const std::size_t count = _positions.size();
  if (count < 2) return;
  const AffineMatrix toWorld = NodeToWorld(Node());
  std::vector<Vector3> points(count);
  for (std::size_t i = 0; i < count; ++i)
    points[i] = _useWorldSpace ? _positions[i] : toWorld.MultiplyPoint(_positions[i]);

  // The axis the strip is widened around: the camera's view direction or the node's own z axis.
  Vector3 axis{0, 0, 1};
  if (_alignment == LineAlignment::TransformZ) {
    axis = toWorld.MultiplyVector({0, 0, 1});
    if (!Normalize(axis)) axis = {0, 0, 1};
  }

  // Distance along the line at each point, for the widths, colours and u.
  std::vector<float> along(count, 0.0f);
  for (std::size_t i = 1; i < count; ++i) along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
  const float length = along.back();

  mesh.Vertices.reserve(count * 2);
  mesh.Colors.reserve(count * 2);
  mesh.Uvs.reserve(count * 2);
  mesh.Triangles.reserve((count - 1) * 6);
  // Points before the first that has a direction take that first direction; a line whose points
  // all coincide is widened along y.
  Vector3 across{0, 1, 0};
  for (std::size_t i = 1; i < count; ++i) {
    Vector3 side = Cross(axis, points[i] - points[i - 1]);
    if (Normalize(side)) {
      across = side;
      break;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    Vector3 side = Cross(axis, points[std::min(i + 1, count - 1)] - points[i == 0 ? 0 : i - 1]);
    if (Normalize(side)) across = side;
    const float t = length > 0.0f ? along[i] / length : 0.0f;
    const float half = (_startWidth + (_endWidth - _startWidth) * t) * 0.5f;
    const Color color = Color::Lerp(_startColor, _endColor, t);
    // The side to the right of the direction of travel first (for an axis along +z).
    mesh.Vertices.push_back(points[i] - across * half);
    mesh.Vertices.push_back(points[i] + across * half);
    mesh.Colors.insert(mesh.Colors.end(), {color, color});
    mesh.Uvs.push_back({t, 0.0f});
    mesh.Uvs.push_back({t, 1.0f});
    if (i + 1 < count) {
      const auto a = static_cast<std::int32_t>(2 * i);
      mesh.Triangles.insert(mesh.Triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
  }
}

void LineRenderer::BakeMesh(Mesh& mesh, const Camera* /*camera*/, bool useTransform) const {
  BuildWorldMesh(mesh);
  if (!useTransform) return;
  const AffineMatrix toLocal = NodeToWorld(Node()).Inverse();
  for (Vector3& v : mesh.Vertices) v = toLocal.MultiplyPoint(v);
}

}  // namespace Engine
