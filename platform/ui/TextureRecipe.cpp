/*
 * Builds a texture filled with the base colour, then rewrites its pixels with that colour scaled
 * by noise. Grain hashes the pixel's own coordinates, while blotches blend hashes taken at cell
 * corners. Both depend only on seed and position, so pixel order does not matter.
 */
#include "platform/ui/TextureRecipe.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

// A well-mixed 32-bit hash of a lattice point (a few rounds of multiply-xorshift), mapped to [-1, 1].
float Noise(std::uint32_t seed, std::uint32_t x, std::uint32_t y) {
  std::uint32_t h = seed * 0x9E3779B9u ^ x * 0x85EBCA6Bu ^ y * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return static_cast<float>(h) / 2147483647.5f - 1.0f;
}

// Blends the four corners of the cell around (x, y). With cell 16, x = 20 lies in column 1 at fx =
// 0.25, so corner 1 weighs 75% and corner 2 25%.
float Smooth(std::uint32_t seed, int x, int y, int cell) {
  const int cx = x / cell;
  const int cy = y / cell;
  const float fx = static_cast<float>(x % cell) / static_cast<float>(cell);
  const float fy = static_cast<float>(y % cell) / static_cast<float>(cell);
  const auto at = [&](int i, int j) {
    // The shifted seed keeps blotches from reusing the grain's values.
    return Noise(seed + 1u, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j));
  };
  const float bottom = at(cx, cy) + (at(cx + 1, cy) - at(cx, cy)) * fx;
  const float top = at(cx, cy + 1) + (at(cx + 1, cy + 1) - at(cx, cy + 1)) * fx;
  return bottom + (top - bottom) * fy;
}

}  // namespace

std::shared_ptr<Texture> TextureRecipe::Make() const {
  auto texture = Texture::Create(Width, Height, Color32::FromColor(Fill));
  // An invalid size comes back as 0 × 0, so a mismatch means failure.
  if (texture->Width() != Width || texture->Height() != Height) return nullptr;
  texture->SetName(Name);
  const float grain = std::clamp(Grain, 0.0f, 1.0f);
  const float blotches = std::clamp(Blotches, 0.0f, 1.0f);
  if (grain == 0.0f && blotches == 0.0f) return texture;
  // Smooth divides by the cell size, so it must be at least 1.
  const int cell = std::max(1, BlotchSize);
  auto pixels = texture->EditPixels();
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      float scale = 1.0f;
      if (grain > 0.0f) scale += grain * Noise(Seed, static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
      if (blotches > 0.0f) scale += blotches * Smooth(Seed, x, y, cell);
      const Color c{Fill.r * scale, Fill.g * scale, Fill.b * scale, Fill.a};
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)] =
          Color32::FromColor(c);
    }
  return texture;
}

}  // namespace Engine
