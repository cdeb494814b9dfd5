/*
 * Maps screen points onto a rectangle's plane by casting a ray through the view and intersecting
 * it at the rectangle's world z. The camera overloads first resolve a view from the rectangle's
 * world; the local-point and containment tests then bring the hit into the rectangle's own space.
 */
#include "platform/ui/RectUtility.h"

#include "platform/ui/Camera.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace Engine {

std::optional<Vector3> ScreenPointToWorldPointInRectangle(const UiRect& rect, Vector2 screenPoint,
                                                          const Camera* camera) {
  return ScreenPointToWorldPointInRectangle(rect, screenPoint, Camera::ViewOf(camera, rect.GetWorld()));
}

std::optional<Vector3> ScreenPointToWorldPointInRectangle(const UiRect& rect, Vector2 screenPoint,
                                                          const CameraView& view) {
  const Ray ray = view.ScreenPointToRay(screenPoint);
  // The plane's normal is z for every rectangle, so only the z components take part.
  const float planeZ = rect.WorldPosition().z;
  // A ray parallel to the plane has no single hit, and dividing by zero must be avoided.
  if (ray.Direction.z == 0.0f) return std::nullopt;
  const float distance = (planeZ - ray.Origin.z) / ray.Direction.z;
  // Rejects a plane behind the ray's origin; the negated test also catches NaN. With origin z -10,
  // direction z 1 and plane z 0, the distance is 10.
  if (!(distance >= 0.0f)) return std::nullopt;
  Vector3 point = ray.GetPoint(distance);
  point.z = planeZ;  // exactly on the plane
  return point;
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const UiRect& rect, Vector2 screenPoint,
                                                          const Camera* camera) {
  const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
  if (!world) return std::nullopt;
  return rect.InverseTransformPoint(*world).XY();
}

bool RectangleContainsScreenPoint(const UiRect& rect, Vector2 screenPoint, const Camera* camera) {
  return RectangleContainsScreenPoint(rect, screenPoint, Camera::ViewOf(camera, rect.GetWorld()));
}

bool RectangleContainsScreenPoint(const UiRect& rect, Vector2 screenPoint, const CameraView& view) {
  const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, view);
  return world && rect.GetRect().Contains(rect.InverseTransformPoint(*world).XY());
}

// Position (270, 480) on a 540x960 screen is the fraction (0.5, 0.5); with a minimum anchor of
// (0.25, 0) and a full size of 1080x1920 the result is (270, 960).
Vector2 FullScreenPoint(Vector2 screenPosition, Vector2Int screenSize, const UiRect& moved, Vector2 fullScreenSize) {
  const float width = static_cast<float>(std::max(screenSize.x, 1));
  const float height = static_cast<float>(std::max(screenSize.y, 1));
  const Vector2 anchorMin = moved.AnchorMin();
  return {(screenPosition.x / width - anchorMin.x) * fullScreenSize.x,
          (screenPosition.y / height - anchorMin.y) * fullScreenSize.y};
}

}  // namespace Engine
