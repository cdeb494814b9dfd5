#include "platform/render/PictureDrawer.h"

#include "platform/ui/Color32.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

// Blends a four-point fan straight into the pixels of a software target, from the quad worked out
// once and kept (QuadRaster.h): the pixels SDL_RenderGeometry gives, without rasterising its two
// triangles again every frame. False (nothing drawn) when the target's pixels are not at hand, or
// the fan is not a quad of a texture whose pixels are kept.
bool BlendIntoPixels(SDL_Renderer* target, TextureCache& textures, SDL_Texture* texture,
                     const std::vector<Vector2>& points, const std::vector<Vector2>& uvs, SDL_Color tint,
                     SDL_BlendMode blend) {
  SDL_Surface* pixels = textures.Pixels();
  if (pixels == nullptr || points.size() != 4 || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD))
    return false;
  constexpr float Reach = 16384.0f;  // pixels either way; farther corners are left to SDL
  std::array<SDL_FPoint, 4> xy{}, uv{};
  for (std::size_t i = 0; i < 4; ++i) {
    if (!(std::abs(points[i].x) < Reach) || !(std::abs(points[i].y) < Reach)) return false;
    xy[i] = {points[i].x, points[i].y};
    uv[i] = {uvs[i].x, uvs[i].y};
  }
  GridPoint size;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y) != 0) return false;
  QuadCorners corners = CutCorners(xy, uv, size);
  const GridPoint at = MoveToOrigin(corners);
  const RasterQuad* quad = textures.Rasterized(texture, corners, tint);
  if (quad == nullptr) return false;
  SDL_Rect clip{0, 0, pixels->w, pixels->h};
  if (SDL_RenderIsClipEnabled(target) == SDL_TRUE) SDL_RenderGetClipRect(target, &clip);
  SDL_RenderFlush(target);  // what was drawn before lands first
  const bool locked = SDL_MUSTLOCK(pixels) && SDL_LockSurface(pixels) == 0;
  if (SDL_MUSTLOCK(pixels) && !locked) return false;
  BlendQuad(*pixels, clip, *quad, at, blend == SDL_BLENDMODE_ADD);
  if (locked) SDL_UnlockSurface(pixels);
  return true;
}

// Whether any pixel of the fan's bounding box lies on the target inside the clip rectangle in force
// (a pixel of slack each way for the rasteriser's rounding). A fan wholly outside draws nothing, so
// it is skipped before anything is worked out for it.
bool MayShow(SDL_Renderer* target, const std::vector<Vector2>& points) {
  SDL_Rect visible{0, 0, 0, 0};
  if (SDL_RenderIsClipEnabled(target) == SDL_TRUE)
    SDL_RenderGetClipRect(target, &visible);
  else if (SDL_GetRendererOutputSize(target, &visible.w, &visible.h) != 0)
    return true;
  float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (const Vector2 p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  constexpr float Slack = 1.0f;
  const bool outside =
      maxX < static_cast<float>(visible.x) - Slack || minX > static_cast<float>(visible.x + visible.w) + Slack ||
      maxY < static_cast<float>(visible.y) - Slack || minY > static_cast<float>(visible.y + visible.h) + Slack;
  return !outside;  // a point that is not a number leaves the fan to SDL
}

}  // namespace

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

Vector2 NodeMapping::ToScreen(Vector2 local) const {
  const Vector3 screen = View.WorldToScreenPoint(LocalToWorld.MultiplyPoint(Vector3(local)));
  return {screen.x, static_cast<float>(View.ScreenSize.y) - screen.y};
}

Rect NodeMapping::WidenedToScreen(Rect rect) const {
  const Vector2 min = ToScreen(rect.Min()), max = ToScreen({rect.XMax(), rect.YMax()});
  const float pixels = max.x - min.x;
  if (!(pixels > 0.0f) || !(rect.width > 0.0f) || std::abs(ToScreen({rect.x, rect.YMax()}).x - min.x) > 0.5f)
    return rect;
  const float unitsPerPixel = rect.width / pixels;
  const float left = std::max(0.0f, min.x), right = std::max(0.0f, static_cast<float>(View.ScreenSize.x) - max.x);
  rect.x -= left * unitsPerPixel;
  rect.width += (left + right) * unitsPerPixel;
  return rect;
}

float NodeMapping::Density() const {
  const float d = Distance(ToScreen({0, 0}), ToScreen({0, 1}));
  return d > 0.0f ? d : 0.0f;
}

void DrawFan(SDL_Renderer* target, TextureCache& textures, SDL_Texture* texture, const std::vector<Vector2>& points,
             const std::vector<Vector2>& uvs, Color color, SDL_BlendMode blend) {
  if (texture == nullptr || points.size() < 3 || color.a <= 0.0f || !MayShow(target, points)) return;
  const Color32 b = Color32::FromColor(color);
  const SDL_Color tint{b.r, b.g, b.b, b.a};
  if (BlendIntoPixels(target, textures, texture, points, uvs, tint, blend)) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i)
    vertices.push_back({{points[i].x, points[i].y}, tint, {uvs[i].x, uvs[i].y}});
  std::vector<int> indices;
  indices.reserve((points.size() - 2) * 3);
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_SetTextureBlendMode(texture, blend);
  SDL_RenderGeometry(target, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void DrawPicture(SDL_Renderer* target, TextureCache& textures, const NodeMapping& map, const Rect& area,
                 const std::vector<Vector2>& uvFan, const TexturePick& pick, Color tint, const Color& additive,
                 std::array<float, 4> texArea) {
  std::vector<Vector2> points, uvs;
  for (const Vector2 uv : uvFan) {
    points.push_back(map.ToScreen({area.x + uv.x * area.width, area.y + uv.y * area.height}));
    uvs.push_back({texArea[0] + uv.x * texArea[2], texArea[1] + (1.0f - uv.y) * texArea[3]});
  }
  const Color color = tint * pick.Tint;
  DrawFan(target, textures, pick.Texture, points, uvs, color, SDL_BLENDMODE_BLEND);
  if (additive.r > 0.0f || additive.g > 0.0f || additive.b > 0.0f)
    DrawFan(target, textures, pick.Silhouette, points, uvs, Color{additive.r, additive.g, additive.b, color.a},
            SDL_BLENDMODE_ADD);
}

}  // namespace Engine
