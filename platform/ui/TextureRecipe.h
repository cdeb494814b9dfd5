// TextureRecipe: how content describes a CPU texture (platform/ui/Texture.h) that it places, such as
// the dirt a scratch-off picture starts with: a size, a base colour and two kinds of deterministic
// noise, so a dirty window or a scratch card needs no image file.
//
// Grain varies each pixel's brightness on its own; blotches vary it smoothly over cells of
// BlotchSize pixels (value noise, bilinear between cell corners), which reads as smears. Both scale
// red, green and blue by (1 + amount × n) with n in [-1, 1]; alpha stays the fill's. The same recipe
// always gives the same pixels, on every machine.
#pragma once

#include "platform/scene/Color.h"
#include "platform/ui/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

struct TextureRecipe {
  std::string Name;
  int Width = 0;
  int Height = 0;
  Color Fill = Color::White();
  /// Per-pixel brightness variation, 0..1.
  float Grain = 0.0f;
  /// Smooth brightness variation over cells of BlotchSize pixels, 0..1.
  float Blotches = 0.0f;
  int BlotchSize = 16;
  std::uint32_t Seed = 1;

  /// A new texture made from the recipe (null, with the error logged, when the size is invalid).
  std::shared_ptr<Texture> Make() const;
};

}  // namespace Engine
