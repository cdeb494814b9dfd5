/*
 * Turns a textured quad into ready-made pixels once, so that later draws only have to blend them.
 * CutCorners snaps the corners to whole pixels and texels, MoveToOrigin splits the position off
 * from the shape, RasterizeQuad fills a RasterQuad from two triangles, and BlendQuad puts that
 * result on a surface at the split-off position. The steps depend on that order: RasterizeQuad
 * refuses corners that do not start at the origin. Target points are held in half pixels, so pixel
 * centres fall on odd integers and coverage is decided in exact integer arithmetic.
 */
#include "platform/render/QuadRaster.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {
namespace {

// Twice the signed area of a, b, c (half-pixel units): b - a crossed with c - a.
int Cross(GridPoint a, GridPoint b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// The top-left rule: a pixel centre on an edge belongs to the triangle only for top and left edges,
// so that two triangles sharing the edge cover it once.
bool IsTopLeft(GridPoint a, GridPoint b, bool clockwise) {
  // With y pointing down, a clockwise triangle runs its top edge left to right and its left edges
  // upwards; the other winding reverses both.
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

struct Box {
  int MinX, MinY, MaxX, MaxY;
};

Box BoxOf(GridPoint a, GridPoint b, GridPoint c) {
  return {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})};
}

// Writes the colour triangle d0-d1-d2 brings to each pixel it covers into `out` (rows of `width`
// pixels from the origin), the texel of each pixel interpolated from s0-s1-s2.
void RasterizeTriangle(const SDL_Surface& source, GridPoint s0, GridPoint s1, GridPoint s2, GridPoint d0, GridPoint d1,
                       GridPoint d2, SDL_Color tint, int width, std::uint32_t* out) {
  // Corners on one line cover nothing, and a zero area would be the divisor of the texel lookup
  // below.
  int area = Cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;
  const Box box = BoxOf(d0, d1, d2);
  const int left = box.MinX >> 1, top = box.MinY >> 1;
  const int columns = (box.MaxX - box.MinX) >> 1, rows = (box.MaxY - box.MinY) >> 1;

  // Texel lookups reach the largest texel coordinates included, so those step back by one.
  const Box texels = BoxOf(s0, s1, s2);
  // A 64-texel texture drawn whole has texels 0 and 64 here; 64 becomes 63, the last real column.
  // When all three are equal there is no span to shorten. The points are copies, so the other
  // triangle still sees the original values.
  if (texels.MaxX > texels.MinX)
    for (GridPoint* s : {&s0, &s1, &s2})
      if (s->x == texels.MaxX) --s->x;
  if (texels.MaxY > texels.MinY)
    for (GridPoint* s : {&s0, &s1, &s2})
      if (s->y == texels.MaxY) --s->y;

  const bool clockwise = area > 0;
  area = std::abs(area);
  const int sign = clockwise ? 1 : -1;
  // One pixel is two half pixels, hence the shifts: each step is the change in an edge's cross
  // product for one pixel right or down.
  const int stepX0 = sign * ((d1.y - d2.y) << 1), stepX1 = sign * ((d2.y - d0.y) << 1),
            stepX2 = sign * ((d0.y - d1.y) << 1);
  const int stepY0 = sign * ((d2.x - d1.x) << 1), stepY1 = sign * ((d0.x - d2.x) << 1),
            stepY2 = sign * ((d1.x - d0.x) << 1);
  // Pixel centres, in half pixels.
  const int centreX = (left << 1) + 1, centreY = (top << 1) + 1;
  int row0 = sign * Cross(d1, d2, centreX, centreY), row1 = sign * Cross(d2, d0, centreX, centreY),
      row2 = sign * Cross(d0, d1, centreX, centreY);
  // A centre exactly on an edge has weight 0, and the bias of -1 rejects it unless the edge is top
  // or left. In a quad (0,0), (4,0), (4,4), (0,4) the centre (1,1) lies on the diagonal: the first
  // triangle runs that edge upwards and takes the pixel, the second runs it downwards and leaves
  // it.
  const int bias0 = IsTopLeft(d1, d2, clockwise) ? 0 : -1, bias1 = IsTopLeft(d2, d0, clockwise) ? 0 : -1,
            bias2 = IsTopLeft(d0, d1, clockwise) ? 0 : -1;

  // The three weights add up to the area, so the third is replaced by area - w0 - w1 and only two
  // products per axis remain. They are 64-bit because weight times texel can exceed an int.
  const std::int64_t u0 = s0.x - s2.x, u1 = s1.x - s2.x, v0 = s0.y - s2.y, v1 = s1.y - s2.y;
  const std::int64_t uBase = static_cast<std::int64_t>(s2.x) * area, vBase = static_cast<std::int64_t>(s2.y) * area;
  const bool tintColour = tint.r != 255 || tint.g != 255 || tint.b != 255, tintAlpha = tint.a != 255;
  const auto* texelRows = static_cast<const Uint8*>(source.pixels);

  for (int y = 0; y < rows; ++y) {
    int w0 = row0, w1 = row1, w2 = row2;
    std::uint32_t* line = out + static_cast<std::ptrdiff_t>(top + y) * width + left;
    for (int x = 0; x < columns; ++x, w0 += stepX0, w1 += stepX1, w2 += stepX2) {
      if (w0 + bias0 < 0 || w1 + bias1 < 0 || w2 + bias2 < 0) continue;
      // (Clamped only for a source that does not have the texels asked for.)
      const int u = std::clamp(static_cast<int>((w0 * u0 + w1 * u1 + uBase) / area), 0, source.w - 1);
      const int v = std::clamp(static_cast<int>((w0 * v0 + w1 * v1 + vBase) / area), 0, source.h - 1);
      const Uint8* texel =
          texelRows + static_cast<std::ptrdiff_t>(v) * source.pitch + static_cast<std::ptrdiff_t>(u) * 4;
      unsigned r = texel[0], g = texel[1], b = texel[2], a = texel[3];
      if (tintColour) {
        r = r * tint.r / 255;
        g = g * tint.g / 255;
        b = b * tint.b / 255;
      }
      if (tintAlpha) a = a * tint.a / 255;
      // Premultiplied here so that BlendQuad need not do it: a red of 200 at alpha 128 is kept as
      // 100. A fully transparent texel becomes 0, the same as an uncovered pixel.
      if (a < 255) {
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
      }
      line[x] = r | (g << 8) | (b << 16) | (a << 24);
    }
    row0 += stepY0;
    row1 += stepY1;
    row2 += stepY2;
  }
}

}  // namespace

QuadCorners CutCorners(const std::array<SDL_FPoint, 4>& xy, const std::array<SDL_FPoint, 4>& uv, GridPoint size) {
  QuadCorners corners;
  for (std::size_t i = 0; i < 4; ++i) {
    // The casts cut towards zero before doubling: 10.7 becomes 10, kept as 20 half pixels.
    corners.Target[i] = {static_cast<int>(xy[i].x) * 2, static_cast<int>(xy[i].y) * 2};
    corners.Texel[i] = {static_cast<int>(uv[i].x * static_cast<float>(size.x)),
                        static_cast<int>(uv[i].y * static_cast<float>(size.y))};
  }
  return corners;
}

GridPoint MoveToOrigin(QuadCorners& corners) {
  auto& d = corners.Target;
  const GridPoint min{std::min({d[0].x, d[1].x, d[2].x, d[3].x}), std::min({d[0].y, d[1].y, d[2].y, d[3].y})};
  for (GridPoint& point : d) point = {point.x - min.x, point.y - min.y};
  return {min.x / 2, min.y / 2};  // the points are whole pixels doubled
}

bool RasterizeQuad(const SDL_Surface& source, const QuadCorners& corners, SDL_Color tint, int maxSize,
                   RasterQuad& out) {
  const auto& d = corners.Target;
  const auto& s = corners.Texel;
  if (source.w <= 0 || source.h <= 0) return false;
  // A texel equal to the width or height is accepted, since it marks the far edge and is normally
  // stepped back while rasterising.
  for (const GridPoint texel : s)
    if (texel.x < 0 || texel.y < 0 || texel.x > source.w || texel.y > source.h) return false;
  const Box box{std::min({d[0].x, d[1].x, d[2].x, d[3].x}), std::min({d[0].y, d[1].y, d[2].y, d[3].y}),
                std::max({d[0].x, d[1].x, d[2].x, d[3].x}), std::max({d[0].y, d[1].y, d[2].y, d[3].y})};
  if (box.MinX != 0 || box.MinY != 0) return false;  // not moved to the origin
  out.Width = box.MaxX >> 1;
  out.Height = box.MaxY >> 1;
  if (out.Width > maxSize || out.Height > maxSize) return false;
  // Zeroing first clears whatever a reused `out` held and leaves uncovered pixels at 0. A box
  // without width or height succeeds with no pixels.
  out.Pixels.assign(static_cast<std::size_t>(out.Width) * static_cast<std::size_t>(out.Height), 0);
  if (out.Pixels.empty()) return true;
  RasterizeTriangle(source, s[0], s[1], s[2], d[0], d[1], d[2], tint, out.Width, out.Pixels.data());
  RasterizeTriangle(source, s[0], s[2], s[3], d[0], d[2], d[3], tint, out.Width, out.Pixels.data());
  return true;
}

void BlendQuad(SDL_Surface& target, const SDL_Rect& clip, const RasterQuad& quad, GridPoint at, bool additive) {
  const SDL_Rect whole{0, 0, target.w, target.h};
  const SDL_Rect placed{at.x, at.y, quad.Width, quad.Height};
  SDL_Rect area;
  if (SDL_IntersectRect(&placed, &whole, &area) == SDL_FALSE || SDL_IntersectRect(&area, &clip, &area) == SDL_FALSE)
    return;
  for (int y = area.y; y < area.y + area.h; ++y) {
    // Rows and columns are counted from the unclipped position, so clipping cuts the quad without
    // shifting it: placed at x = -3, drawing starts with its column 3.
    const std::uint32_t* from = quad.Pixels.data() + static_cast<std::ptrdiff_t>(y - placed.y) * quad.Width;
    auto* to = static_cast<Uint8*>(target.pixels) + static_cast<std::ptrdiff_t>(y) * target.pitch;
    for (int x = area.x; x < area.x + area.w; ++x) {
      const std::uint32_t colour = from[x - placed.x];
      if (colour == 0) continue;  // not covered, or adding nothing
      Uint8* pixel = to + static_cast<std::ptrdiff_t>(x) * 4;
      const unsigned r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF, a = colour >> 24;
      // Adding saturates at 255 and leaves the target's alpha as it was.
      if (additive) {
        pixel[0] = static_cast<Uint8>(std::min(255u, r + pixel[0]));
        pixel[1] = static_cast<Uint8>(std::min(255u, g + pixel[1]));
        pixel[2] = static_cast<Uint8>(std::min(255u, b + pixel[2]));
      } else if (a == 255) {
        pixel[0] = static_cast<Uint8>(r);
        pixel[1] = static_cast<Uint8>(g);
        pixel[2] = static_cast<Uint8>(b);
        pixel[3] = 255;
      } else {
        // The colour is already multiplied by its alpha, so only the target is scaled: 100 at
        // alpha 128 over 200 gives 100 + 127 * 200 / 255 = 199. No channel exceeds the alpha, so
        // the sum stays within a byte.
        const unsigned keep = 255 - a;
        pixel[0] = static_cast<Uint8>(r + keep * pixel[0] / 255);
        pixel[1] = static_cast<Uint8>(g + keep * pixel[1] / 255);
        pixel[2] = static_cast<Uint8>(b + keep * pixel[2] / 255);
        pixel[3] = static_cast<Uint8>(a + keep * pixel[3] / 255);
      }
    }
  }
}

}  // namespace Engine
