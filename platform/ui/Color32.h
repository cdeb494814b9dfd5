// Color32: an RGBA colour with one byte per channel, the pixel format of CPU textures.
#pragma once

#include "platform/scene/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr bool operator==(const Color32&) const = default;

  /// Channels in [0, 1] become 0..255, rounded to nearest; values outside [0, 1] (and NaN, as 0) are
  /// clamped first.
  static Color32 FromColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

 private:
  static std::uint8_t ToByte(float v) {
    if (!(v > 0.0f)) return 0;
    return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
  }
};

}  // namespace Engine
