// FingerPoint: a pointer's screen position in the local units of a full-screen rectangle, relative
// to the anchor min of the element being moved — the full-screen point that the drag, hover, swipe
// and marker components place their elements with.
#pragma once

#include "platform/scene/Vector.h"
#include "platform/scene/World.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace Vexalo {

/// The world's screen size in pixels (the default size when the world has no screen).
inline Engine::Vector2Int ScreenSizeOf(const Engine::World& world) {
  const Engine::Screen* screen = world.GetSystem<Engine::Screen>();
  return screen != nullptr ? screen->Size() : Engine::Screen::DefaultSize;
}

/// ((x / screen width − moved anchor min x) × full-screen width, likewise for y).
inline Engine::Vector2 FingerPoint(Engine::Vector2 screenPosition, const Engine::UiRect& moved,
                                   Engine::Vector2 fullScreenSize) {
  return Engine::FullScreenPoint(screenPosition, ScreenSizeOf(moved.GetWorld()), moved, fullScreenSize);
}

/// `point` clamped into the box [min, max] per axis (a box whose max lies below its min on an axis
/// pins that axis to min).
inline Engine::Vector2 ClampToArea(Engine::Vector2 point, Engine::Vector2 min, Engine::Vector2 max) {
  return {std::clamp(point.x, min.x, std::max(min.x, max.x)), std::clamp(point.y, min.y, std::max(min.y, max.y))};
}

}  // namespace Vexalo
