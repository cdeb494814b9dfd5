// GeometryDrawer: puts line renderers and mesh renderers on the target as coloured triangles through
// SDL_RenderGeometry, in the window and in the offscreen renderer alike (the pictures' exact fast
// path is for textured quads only; these go through SDL's own rasteriser).
#pragma once

#include "platform/ui/AffineMatrix.h"
#include "platform/ui/Camera.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Mesh.h"
#include "platform/ui/MeshRenderer.h"

#include <SDL.h>

#include <vector>

namespace Engine {

/// Draws meshes on one target, keeping its vertex buffers from one call to the next.
class GeometryDrawer {
 public:
  /// Draws `line` through `view`, its alpha multiplied by `alpha` (the effective group alpha).
  void DrawLine(SDL_Renderer* target, const LineRenderer& line, const CameraView& view, float alpha);
  /// Draws the mesh of the filter on `renderer`'s node through the node's transform and `view`.
  void DrawMesh(SDL_Renderer* target, const MeshRenderer& renderer, const CameraView& view, float alpha);

 private:
  // Draws the triangles of `mesh`, whose vertices go through `toWorld`, each colour multiplied by `tint`.
  void DrawTriangles(SDL_Renderer* target, const Mesh& mesh, const AffineMatrix& toWorld, const CameraView& view,
                     const Color& tint);

  Mesh _line;
  std::vector<SDL_Vertex> _vertices;
};

}  // namespace Engine
