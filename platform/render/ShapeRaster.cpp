/*
 * Decides by formula whether a point lies in a shape, and builds white pixels from many such
 * tests. RasterizeShape spreads sample points over each pixel, asks ShapeContains about each and
 * turns the number of hits into alpha, so the outlines are defined in one place. Neither function
 * keeps state between calls.
 */
#include "platform/render/ShapeRaster.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool ShapeContains(SpriteShape shape, float width, float height, float cornerRadius, float x, float y) {
  if (x < 0 || y < 0 || x > width || y > height) return false;
  switch (shape) {
    case SpriteShape::Rectangle:
      return true;
    case SpriteShape::RoundedRectangle: {
      // A radius of 0 leaves dx and dy at 0 inside the bounds, giving a plain rectangle.
      const float r = std::clamp(cornerRadius, 0.0f, std::min(width, height) * 0.5f);
      // Distance to the inner rectangle the corners are rounded around.
      const float dx = std::max({r - x, 0.0f, x - (width - r)});
      const float dy = std::max({r - y, 0.0f, y - (height - r)});
      // With r = 10, point (2, 2) gives 64 + 64 > 100, outside; along a straight edge one distance
      // is 0, so it passes.
      return dx * dx + dy * dy <= r * r;
    }
    case SpriteShape::Ellipse: {
      const float nx = (x - width * 0.5f) / (width * 0.5f);
      const float ny = (y - height * 0.5f) / (height * 0.5f);
      return nx * nx + ny * ny <= 1.0f;
    }
    case SpriteShape::Triangle: {
      // Apex at the top middle, base along the bottom edge: at depth y the width is y / height.
      const float half = width * 0.5f * (y / height);
      return std::abs(x - width * 0.5f) <= half;
    }
    case SpriteShape::Diamond: {
      const float nx = std::abs(x - width * 0.5f) / (width * 0.5f);
      const float ny = std::abs(y - height * 0.5f) / (height * 0.5f);
      return nx + ny <= 1.0f;
    }
  }
  return true;
}

std::vector<Color32> RasterizeShape(SpriteShape shape, int width, int height, float cornerRadius) {
  // Clamped before the allocation and sampling, so the shape is fitted to the final size: 4096 ×
  // 100 becomes 2048 × 100.
  width = std::clamp(width, 1, MaxShapeRasterSize);
  height = std::clamp(height, 1, MaxShapeRasterSize);
  constexpr int Samples = 3;  // per axis: 9 samples a pixel
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      int inside = 0;
      for (int sy = 0; sy < Samples; ++sy)
        for (int sx = 0; sx < Samples; ++sx)
          inside += ShapeContains(shape, w, h, cornerRadius, static_cast<float>(px) + (sx + 0.5f) / Samples,
                                  static_cast<float>(py) + (sy + 0.5f) / Samples);
      // Adding half the divisor rounds to nearest: 5 hits give (1275 + 4) / 9 = 142, not 141.
      const auto alpha = static_cast<std::uint8_t>((inside * 255 + Samples * Samples / 2) / (Samples * Samples));
      pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)] = {
          255, 255, 255, alpha};
    }
  }
  return pixels;
}

}  // namespace Engine
