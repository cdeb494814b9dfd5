#include "platform/render/PictureDrawer.h"

#include "platform/ui/Color32.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Whether `value` is within a hundredth of a whole number, and that number.
bool NearWhole(float value, int& whole) {
  const float rounded = std::round(value);
  if (std::abs(value - rounded) > 0.01f) return false;
  whole = static_cast<int>(rounded);
  return true;
}

// Draws a four-point fan that is an axis-aligned rectangle of the target, textured by an axis-aligned
// rectangle of whole texture pixels the same way round, as a texture copy: the software renderer
// copies rectangles many times faster than it fills textured triangles. False (nothing drawn) for any
// other fan.
bool DrawAsCopy(SDL_Renderer* target, TextureCache& textures, SDL_Texture* texture, const std::vector<Vector2>& points,
                const std::vector<Vector2>& uvs, SDL_Color tint, SDL_BlendMode blend) {
  if (points.size() != 4) return false;
  float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
  for (const Vector2 p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  if (!(maxX - minX >= 1.0f) || !(maxY - minY >= 1.0f)) return false;
  constexpr float Snug = 0.001f;
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  int corners = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const bool left = std::abs(points[i].x - minX) < Snug, right = std::abs(points[i].x - maxX) < Snug;
    const bool top = std::abs(points[i].y - minY) < Snug, bottom = std::abs(points[i].y - maxY) < Snug;
    if (left == right || top == bottom) return false;
    corners |= 1 << ((right ? 1 : 0) + (bottom ? 2 : 0));
    (left ? u0 : u1) = uvs[i].x;
    (top ? v0 : v1) = uvs[i].y;
  }
  if (corners != 0xF) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    const bool left = std::abs(points[i].x - minX) < Snug, top = std::abs(points[i].y - minY) < Snug;
    if (std::abs(uvs[i].x - (left ? u0 : u1)) > 1e-5f || std::abs(uvs[i].y - (top ? v0 : v1)) > 1e-5f) return false;
  }
  if (!(u1 > u0) || !(v1 > v0)) return false;
  int width = 0, height = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return false;
  SDL_Rect source;
  int x1 = 0, y1 = 0;
  if (!NearWhole(u0 * static_cast<float>(width), source.x) || !NearWhole(v0 * static_cast<float>(height), source.y) ||
      !NearWhole(u1 * static_cast<float>(width), x1) || !NearWhole(v1 * static_cast<float>(height), y1))
    return false;
  source.w = x1 - source.x;
  source.h = y1 - source.y;
  if (source.w <= 0 || source.h <= 0) return false;
  const SDL_FRect area{minX, minY, maxX - minX, maxY - minY};
  if (blend == SDL_BLENDMODE_BLEND) {
    // Where the software renderer puts the copy: the rectangle's whole pixels.
    const int x0 = static_cast<int>(minX), y0 = static_cast<int>(minY);
    const SDL_Rect pixels{x0, y0, static_cast<int>(maxX) - x0, static_cast<int>(maxY) - y0};
    if (SDL_Texture* prepared = textures.Prepared(texture, source, pixels.w, pixels.h, tint)) {
      SDL_SetTextureBlendMode(prepared, SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(target, prepared, nullptr, &pixels);
      return true;
    }
  }
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_RenderCopyF(target, texture, &source, &area);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

// Whether any pixel of the fan's bounding box lies on the target inside the clip rectangle in force
// (a pixel of slack each way for the rasteriser's rounding). A fan wholly outside draws nothing, so
// it is skipped before a texture is prepared for it.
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

float NodeMapping::Density() const {
  const float d = Distance(ToScreen({0, 0}), ToScreen({0, 1}));
  return d > 0.0f ? d : 0.0f;
}

void DrawFan(SDL_Renderer* target, TextureCache& textures, SDL_Texture* texture, const std::vector<Vector2>& points,
             const std::vector<Vector2>& uvs, Color color, SDL_BlendMode blend) {
  if (texture == nullptr || points.size() < 3 || color.a <= 0.0f || !MayShow(target, points)) return;
  const Color32 b = Color32::FromColor(color);
  const SDL_Color tint{b.r, b.g, b.b, b.a};
  if (DrawAsCopy(target, textures, texture, points, uvs, tint, blend)) return;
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
