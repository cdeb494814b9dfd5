// FingerPoint: a pointer's screen position in the local units of a full-screen rectangle, relative
// to the anchor min of the element being moved — the full-screen point that the drag, hover, swipe
// and marker components place their elements with. The "screen" here is the play area the canvas
// is laid out in: a landscape window's margins either side are not part of it, so a pointer is
// measured from the play area's left edge over its width (in portrait that is the whole screen).
#pragma once

#include "platform/scene/Vector.h"
#include "platform/scene/World.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace Vexalo {

/// The world's play area in pixels (the default screen size when the world has no screen).
inline Engine::Vector2Int PlayAreaSizeOf(const Engine::World& world) {
  const Engine::Screen* screen = world.GetSystem<Engine::Screen>();
  if (screen == nullptr) return Engine::Screen::DefaultSize;
  // The play area's width is a whole number of pixels (Screen rounds it).
  const Engine::Vector2 area = screen->PlayAreaSize();
  return {static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y))};
}

/// The play area's bottom-left corner in screen pixels ((0, 0) when the world has no screen).
inline Engine::Vector2 PlayAreaOriginOf(const Engine::World& world) {
  const Engine::Screen* screen = world.GetSystem<Engine::Screen>();
  return screen != nullptr ? screen->PlayAreaOrigin() : Engine::Vector2{};
}

/// (((x − play area left) / play area width − moved anchor min x) × full-screen width, likewise for
/// y).
inline Engine::Vector2 FingerPoint(Engine::Vector2 screenPosition, const Engine::UiRect& moved,
                                   Engine::Vector2 fullScreenSize) {
  const Engine::World& world = moved.GetWorld();
  return Engine::FullScreenPoint(screenPosition - PlayAreaOriginOf(world), PlayAreaSizeOf(world), moved,
                                 fullScreenSize);
}

/// `point` clamped into the box [min, max] per axis (a box whose max lies below its min on an axis
/// pins that axis to min).
inline Engine::Vector2 ClampToArea(Engine::Vector2 point, Engine::Vector2 min, Engine::Vector2 max) {
  return {std::clamp(point.x, min.x, std::max(min.x, max.x)), std::clamp(point.y, min.y, std::max(min.y, max.y))};
}

}  // namespace Vexalo
