// QuadRaster: a textured, tinted quadrilateral worked out pixel by pixel exactly as SDL's software
// renderer rasterises it (SDL_RenderGeometry's two triangles: corners cut to whole pixels, barycentric
// texel lookup from the pixel centres, the top-left rule on shared edges, the tint and the
// premultiplication of the blend), kept as the colour each covered pixel brings, and blended into a
// surface with the renderer's own arithmetic. Drawing a kept quad is then a plain pass over its
// pixels, with the same result as drawing its triangles again.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

namespace Engine {

/// A point on a grid of pixels, half pixels or texels.
struct GridPoint {
  int x = 0;
  int y = 0;
  auto operator<=>(const GridPoint&) const = default;
};

/// A quadrilateral's corners as SDL's software renderer keeps them: target points in half pixels
/// (whole pixels, doubled) and texels of the source, in fan order (triangles 0-1-2 and 0-2-3).
struct QuadCorners {
  std::array<GridPoint, 4> Target;
  std::array<GridPoint, 4> Texel;
  bool operator==(const QuadCorners&) const = default;
  // Written out: not every standard library the game builds with has <=> for std::array.
  bool operator<(const QuadCorners& other) const {
    return std::tie(Target, Texel) < std::tie(other.Target, other.Texel);
  }
};

/// The corners of target points `xy` with texture coordinates `uv` on a source of `size` texels,
/// cut to whole pixels and texels as the software renderer cuts them.
QuadCorners CutCorners(const std::array<SDL_FPoint, 4>& xy, const std::array<SDL_FPoint, 4>& uv, GridPoint size);

/// Moves `corners` so that their bounding box starts at the origin (whole pixels keep every pixel's
/// result, so a quad moved by whole pixels is the same quad) and returns the pixel it started at.
GridPoint MoveToOrigin(QuadCorners& corners);

/// What a quad brings to each pixel of its bounding box: premultiplied RGBA32 colours, zero where it
/// does not cover the pixel.
struct RasterQuad {
  std::vector<std::uint32_t> Pixels;
  int Width = 0;
  int Height = 0;
};

/// Works out `corners` (moved to the origin) over `source` (RGBA32, not RLE-encoded) tinted by
/// `tint`, as blended with SDL_BLENDMODE_BLEND or SDL_BLENDMODE_ADD (both premultiply by the alpha).
/// False for a box wider or taller than `maxSize` pixels or texels outside the source, which are
/// then left to the renderer.
bool RasterizeQuad(const SDL_Surface& source, const QuadCorners& corners, SDL_Color tint, int maxSize, RasterQuad& out);

/// Blends `quad` with its top-left pixel at `at` into `target` (RGBA32) inside `clip` as the software
/// renderer blends (`additive`: SDL_BLENDMODE_ADD, else SDL_BLENDMODE_BLEND).
void BlendQuad(SDL_Surface& target, const SDL_Rect& clip, const RasterQuad& quad, GridPoint at, bool additive);

}  // namespace Engine
