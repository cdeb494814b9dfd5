/*
 * Draws each particle of an effect as its own rotated, tinted quad. The centre goes through the
 * camera, the corners are laid out around it in pixels, and the quad is filled with the effect's
 * sprite or, without one, a round dot. Particles are drawn in the order the effect returns them,
 * so later ones blend over earlier ones.
 */
#include "platform/render/ParticleDrawer.h"

#include "platform/render/PictureDrawer.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Engine {

void DrawParticles(SDL_Renderer* target, TextureCache& textures, const ParticleEffect& effect, const CameraView& view,
                   float alpha) {
  std::vector<Particle> particles(effect.ParticleCount());
  particles.resize(effect.GetParticles(particles));
  const float height = static_cast<float>(view.ScreenSize.y);
  for (const Particle& p : particles) {
    const Vector3 centre = view.WorldToScreenPoint(p.Position);
    const float half = p.Size * view.PixelsPerUnit * 0.5f;
    // Written as a negation so that a NaN size is skipped as well.
    if (!(half > 0.0f)) continue;
    const float radians = p.Rotation * (std::numbers::pi_v<float> / 180.0f);
    // The half size is folded into both factors: with half 50 and 90 degrees, c is 0 and s is 50,
    // so corner (1, 1) lands 50 left of and 50 above the centre.
    const float c = std::cos(radians) * half, s = std::sin(radians) * half;
    // Corners in screen space (y up), rotated counter-clockwise, then flipped for the target.
    std::vector<Vector2> points;
    for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, 1}, Vector2{1, -1}}) {
      const float x = centre.x + corner.x * c - corner.y * s;
      const float y = centre.y + corner.x * s + corner.y * c;
      points.push_back({x, height - y});
    }
    // In the order of the corners above; v runs downwards, so the bottom-left corner takes v = 1.
    const std::vector<Vector2> uvs{{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    TexturePick pick;
    if (effect.GetSprite() != nullptr) {
      pick = textures.SpriteTexture(effect.GetSprite(), half * 2, half * 2, view.PixelsPerUnit);
    } else {
      SDL_Texture* dot = textures.ShapeTexture(SpriteShape::Ellipse, 32, 32, 0);
      pick = {dot, dot, Color::White()};
    }
    Color color = p.Color * pick.Tint;
    color.a *= alpha;
    DrawFan(target, textures, pick.Texture, points, uvs, color, SDL_BLENDMODE_BLEND);
  }
}

}  // namespace Engine
