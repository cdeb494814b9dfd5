/*
 * Turns meshes into SDL vertices and submits each mesh as one untextured, alpha-blended batch.
 * Lines are first built into a mesh in world space, while mesh renderers bring their own matrix;
 * both end in DrawTriangles, which projects, tints and flips every vertex. The line mesh and
 * vertex list are shared scratch members, overwritten by the next call.
 */
#include "platform/render/GeometryDrawer.h"

#include "platform/scene/SceneNode.h"
#include "platform/ui/Color32.h"
#include "platform/ui/MeshFilter.h"
#include "platform/ui/UiRect.h"

namespace Engine {

void GeometryDrawer::DrawLine(SDL_Renderer* target, const LineRenderer& line, const CameraView& view, float alpha) {
  if (line.PositionCount() < 2) return;
  line.BuildWorldMesh(_line);
  // The points are already in world space, hence the identity; the white tint changes nothing but
  // alpha.
  DrawTriangles(target, _line, AffineMatrix::Identity(), view, Color{1, 1, 1, alpha});
}

void GeometryDrawer::DrawMesh(SDL_Renderer* target, const MeshRenderer& renderer, const CameraView& view, float alpha) {
  const MeshFilter* filter = renderer.Node().GetComponent<MeshFilter>();
  if (filter == nullptr || filter->GetMesh() == nullptr) return;
  const UiRect* rect = UiRect::Find(renderer.Node());
  // Without a UiRect the mesh's vertices are taken as world positions.
  const AffineMatrix toWorld = rect != nullptr ? rect->LocalToWorld() : AffineMatrix::Identity();
  // Alphas multiply: a material at 0.5 in a group at 0.5 tints with 0.25.
  DrawTriangles(target, *filter->GetMesh(), toWorld, view, renderer.GetMaterial().Color * Color{1, 1, 1, alpha});
}

void GeometryDrawer::DrawTriangles(SDL_Renderer* target, const Mesh& mesh, const AffineMatrix& toWorld,
                                   const CameraView& view, const Color& tint) {
  // A mesh put together by hand may be inconsistent; it is not drawn rather than read out of range.
  if (mesh.Triangles.empty() || !mesh.IsWellFormed() || tint.a <= 0.0f) return;
  const float height = static_cast<float>(view.ScreenSize.y);
  _vertices.clear();
  _vertices.reserve(mesh.Vertices.size());
  for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
    const Vector3 screen = view.WorldToScreenPoint(toWorld.MultiplyPoint(mesh.Vertices[i]));
    const Color32 c = Color32::FromColor(mesh.Colors[i] * tint);
    // Screen points count y upwards and SDL counts it downwards: at height 1920, y 1900 becomes
    // 20. Vertices keep the mesh's order, so its triangle list serves directly as SDL's indices.
    _vertices.push_back({{screen.x, height - screen.y}, {c.r, c.g, c.b, c.a}, {mesh.Uvs[i].x, mesh.Uvs[i].y}});
  }
  SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(target, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), mesh.Triangles.data(),
                     static_cast<int>(mesh.Triangles.size()));
}

}  // namespace Engine
