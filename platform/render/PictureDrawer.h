// PictureDrawer: puts textured polygons on the target: a node's local points mapped to target pixels
// (NodeMapping), triangle fans with texture coordinates, and a picture over a local rectangle tinted
// and with the additive colour added through its silhouette.
#pragma once

#include "platform/render/TextureCache.h"
#include "platform/scene/Vector.h"
#include "platform/ui/AffineMatrix.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Rect.h"

#include <SDL.h>

#include <array>
#include <vector>

namespace Engine {

/// Local points of one node's rectangle space to target pixels (top-left origin, y down).
struct NodeMapping {
  AffineMatrix LocalToWorld;
  CameraView View;

  Vector2 ToScreen(Vector2 local) const;
  /// `rect` widened along the local x axis until it reaches both sides of the target (never narrowed),
  /// for a backdrop; only an unrotated, unmirrored mapping is widened, others are left as they are.
  Rect WidenedToScreen(Rect rect) const;
  /// Target pixels per local unit along the local y axis.
  float Density() const;
};

float Distance(Vector2 a, Vector2 b);

/// Draws the triangle fan (p0, pi, pi+1) of target points with texture coordinates; a fan wholly off
/// the target or outside the clip rectangle is skipped. Where `textures` has the software target's
/// pixels, a quad of a texture it keeps is worked out once and blended straight in, with the pixels
/// SDL's triangles give, many times faster than SDL rasterises them.
void DrawFan(SDL_Renderer* target, TextureCache& textures, SDL_Texture* texture, const std::vector<Vector2>& points,
             const std::vector<Vector2>& uvs, Color color, SDL_BlendMode blend);

/// A picture over the local rectangle `area`, cut to the fan `uvFan` (normalised coordinates of the
/// area), its texture's part `texArea` (SDL texture coordinates: x, y of the top-left, width, height).
void DrawPicture(SDL_Renderer* target, TextureCache& textures, const NodeMapping& map, const Rect& area,
                 const std::vector<Vector2>& uvFan, const TexturePick& pick, Color tint, const Color& additive,
                 std::array<float, 4> texArea = {0, 0, 1, 1});

}  // namespace Engine
