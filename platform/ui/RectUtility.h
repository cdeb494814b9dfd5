// Screen-point helpers for rectangles: where a screen point falls on a rectangle's plane, and the
// full-screen point that drag components use to place elements in a full-screen rectangle's units.
#pragma once

#include "platform/scene/Vector.h"

#include <optional>

namespace Engine {

class Camera;
struct CameraView;
class UiRect;

/// The world point under `screenPoint` (pixels, origin bottom-left) on the plane of `rect` (the
/// plane z = the rectangle's world z; rectangles rotate only about z), seen through `camera`, or the
/// default view of the rectangle's world when `camera` is null. Nothing when the ray misses the
/// plane: the plane lies behind the camera's eye. A plane through the eye itself is hit.
std::optional<Vector3> ScreenPointToWorldPointInRectangle(const UiRect& rect, Vector2 screenPoint,
                                                          const Camera* camera);

/// The same through a view already taken (Camera::ViewOf), for many rectangles seen through one camera.
std::optional<Vector3> ScreenPointToWorldPointInRectangle(const UiRect& rect, Vector2 screenPoint,
                                                          const CameraView& view);

/// The same point in the rectangle's local space (its pivot at the origin), or nothing on a miss.
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const UiRect& rect, Vector2 screenPoint,
                                                          const Camera* camera);

/// True when the screen point falls inside the rectangle or on its edge (a miss of the plane is
/// outside).
bool RectangleContainsScreenPoint(const UiRect& rect, Vector2 screenPoint, const Camera* camera);
bool RectangleContainsScreenPoint(const UiRect& rect, Vector2 screenPoint, const CameraView& view);

/// A pointer's screen position in the local units of a full-screen rectangle, relative to the
/// anchor min of the element being moved:
///     ((x / screen width − moved.AnchorMin().x) × fullScreenSize.x,
///      (y / screen height − moved.AnchorMin().y) × fullScreenSize.y)
/// in floating point over the integer screen size. A screen dimension below 1 is taken as 1, so the
/// result stays finite.
Vector2 FullScreenPoint(Vector2 screenPosition, Vector2Int screenSize, const UiRect& moved, Vector2 fullScreenSize);

}  // namespace Engine
