// Camera: the orthographic view through which a canvas is seen and pointer positions are turned
// into world points.
//
// The camera's eye is its node's world position; it looks along +z, axis-aligned (the node's rotation
// and scale are ignored). A world unit covers Screen::ScaleFactor() pixels, so world units are canvas
// units and a root canvas (centred on the world origin) fills the screen exactly when the eye is at
// x = y = 0. The scene puts its camera node at z = DefaultZ, in front of the canvas plane z = 0;
// a point is in front of the camera when its z is at or beyond the eye's.
//
// CameraView is the same view as a value; CameraView::Default is the view a canvas without a camera
// is seen through: an eye at (0, 0, DefaultZ).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"

namespace Engine {

class Screen;
class World;

/// A half-line: Origin + Direction × t for t ≥ 0.
struct Ray {
  Vector3 Origin;
  Vector3 Direction{0.0f, 0.0f, 1.0f};

  constexpr Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

/// An orthographic view along +z over a screen.
struct CameraView {
  static constexpr float DefaultZ = -10.0f;

  Vector3 Eye{0.0f, 0.0f, DefaultZ};
  /// Pixels per world unit.
  float PixelsPerUnit = 1.0f;
  Vector2Int ScreenSize{1, 1};

  /// The view of an eye at (0, 0, DefaultZ) over `screen`.
  static CameraView Default(const Screen& screen);
  /// The view of an eye at `eye` over the world's screen (the default screen if there is none).
  static CameraView Over(const World& world, Vector3 eye);

  /// The screen point (pixels, origin bottom-left) of a world point; z is the point's distance in
  /// front of the eye, negative behind it.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// The world point at a screen point, screen.z world units in front of the eye.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// The ray from the eye's plane through a screen point, along +z.
  Ray ScreenPointToRay(Vector2 screen) const;
};

class Camera final : public Component {
 public:
  static constexpr float DefaultZ = CameraView::DefaultZ;

  /// The camera's current view: its node's world position over the world's screen.
  CameraView View() const;
  /// The view through `camera`, or the default view of the world's screen when it is null.
  static CameraView ViewOf(const Camera* camera, const World& world);

  Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreenPoint(world); }
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorldPoint(screen); }
  Ray ScreenPointToRay(Vector2 screen) const { return View().ScreenPointToRay(screen); }
};

}  // namespace Engine
