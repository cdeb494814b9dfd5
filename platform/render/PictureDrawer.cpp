#include "platform/render/PictureDrawer.h"

#include "platform/ui/Color32.h"

#include <cmath>

namespace Engine {

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

Vector2 NodeMapping::ToScreen(Vector2 local) const {
  const Vector3 screen = View.WorldToScreenPoint(LocalToWorld.MultiplyPoint(Vector3(local)));
  return {screen.x, static_cast<float>(View.ScreenSize.y) - screen.y};
}

float NodeMapping::Density() const {
  const float d = Distance(ToScreen({0, 0}), ToScreen({0, 1}));
  return d > 0.0f ? d : 0.0f;
}

void DrawFan(SDL_Renderer* target, SDL_Texture* texture, const std::vector<Vector2>& points,
             const std::vector<Vector2>& uvs, Color color, SDL_BlendMode blend) {
  if (texture == nullptr || points.size() < 3 || color.a <= 0.0f) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(points.size());
  const Color32 b = Color32::FromColor(color);
  const SDL_Color tint{b.r, b.g, b.b, b.a};
  for (std::size_t i = 0; i < points.size(); ++i)
    vertices.push_back({{points[i].x, points[i].y}, tint, {uvs[i].x, uvs[i].y}});
  std::vector<int> indices;
  indices.reserve((points.size() - 2) * 3);
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_SetTextureBlendMode(texture, blend);
  SDL_RenderGeometry(target, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void DrawPicture(SDL_Renderer* target, const NodeMapping& map, const Rect& area, const std::vector<Vector2>& uvFan,
                 const TexturePick& pick, Color tint, const Color& additive, std::array<float, 4> texArea) {
  std::vector<Vector2> points, uvs;
  for (const Vector2 uv : uvFan) {
    points.push_back(map.ToScreen({area.x + uv.x * area.width, area.y + uv.y * area.height}));
    uvs.push_back({texArea[0] + uv.x * texArea[2], texArea[1] + (1.0f - uv.y) * texArea[3]});
  }
  const Color color = tint * pick.Tint;
  DrawFan(target, pick.Texture, points, uvs, color, SDL_BLENDMODE_BLEND);
  if (additive.r > 0.0f || additive.g > 0.0f || additive.b > 0.0f)
    DrawFan(target, pick.Silhouette, points, uvs, Color{additive.r, additive.g, additive.b, color.a},
            SDL_BLENDMODE_ADD);
}

}  // namespace Engine
