// ShapeRaster: turns a shape sprite's outline into pixels, so that the renderer can draw shapes as
// textures like any other sprite. The pixels are white with the shape's coverage as alpha (edges
// anti-aliased by supersampling); the renderer tints them with the sprite's colour.
#pragma once

#include "platform/ui/Color32.h"
#include "platform/ui/Sprite.h"

#include <vector>

namespace Engine {

/// Largest width or height RasterizeShape produces; larger requests are clamped to it.
inline constexpr int MaxShapeRasterSize = 2048;

/// A width × height picture of `shape` filling it (as Sprite.h describes each outline), top row
/// first. `cornerRadius` (pixels) is used by RoundedRectangle only and is clamped to half the shorter
/// side. Sizes below 1 are taken as 1.
std::vector<Color32> RasterizeShape(SpriteShape shape, int width, int height, float cornerRadius = 0.0f);

/// Whether the point (x, y) of a width × height rectangle (origin at the top-left, y down) lies inside
/// the shape. The rasteriser samples it; tests use it as the reference.
bool ShapeContains(SpriteShape shape, float width, float height, float cornerRadius, float x, float y);

}  // namespace Engine
