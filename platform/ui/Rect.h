// Rect: an axis-aligned rectangle given by its minimum corner and its size, the form in which a
// UiRect reports its area in its own local space.
#pragma once

#include "platform/scene/Vector.h"

namespace Engine {

struct Rect {
  float x = 0.0f;  ///< Left edge (minimum x).
  float y = 0.0f;  ///< Bottom edge (minimum y; y points up).
  float width = 0.0f;
  float height = 0.0f;

  constexpr float XMin() const { return x; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMin() const { return y; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 Size() const { return {width, height}; }

  /// True when the point lies inside or on an edge.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= XMin() && point.x <= XMax() && point.y >= YMin() && point.y <= YMax();
  }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
