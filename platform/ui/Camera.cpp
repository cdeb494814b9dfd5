/*
 * Converts between world and screen points with one offset and one scale, without rotation or
 * perspective. Views are plain values built from an eye and the world's Screen on each request, so
 * a moved camera or resized screen shows in the next view, while one already held stays as it was.
 */
#include "platform/ui/Camera.h"

#include "platform/scene/World.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiRect.h"

namespace Engine {

CameraView CameraView::Default(const Screen& screen) {
  CameraView view;
  view.PixelsPerUnit = screen.ScaleFactor();
  view.ScreenSize = screen.Size();
  return view;
}

CameraView CameraView::Over(const World& world, Vector3 eye) {
  CameraView view;
  if (const Screen* screen = world.GetSystem<Screen>()) {
    view = Default(*screen);
  } else {
    // The temporary Screen may die here because Default copies its scale and size.
    view = Default(Screen());
  }
  view.Eye = eye;
  return view;
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const {
  const Vector2 half{static_cast<float>(ScreenSize.x) * 0.5f, static_cast<float>(ScreenSize.y) * 0.5f};
  // With a 200-pixel width, eye x 10 and 2 pixels per unit, world x 15 gives (15 - 10) * 2 + 100 =
  // 110.
  return {(world.x - Eye.x) * PixelsPerUnit + half.x, (world.y - Eye.y) * PixelsPerUnit + half.y, world.z - Eye.z};
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const {
  const Vector2 half{static_cast<float>(ScreenSize.x) * 0.5f, static_cast<float>(ScreenSize.y) * 0.5f};
  // Undoes WorldToScreenPoint step by step; PixelsPerUnit must not be zero.
  return {(screen.x - half.x) / PixelsPerUnit + Eye.x, (screen.y - half.y) / PixelsPerUnit + Eye.y, Eye.z + screen.z};
}

Ray CameraView::ScreenPointToRay(Vector2 screen) const {
  return {ScreenToWorldPoint(Vector3(screen, 0.0f)), Vector3(0.0f, 0.0f, 1.0f)};
}

CameraView Camera::View() const {
  const UiRect* rect = UiRect::Find(Node());
  const Vector3 eye = rect != nullptr ? rect->WorldPosition() : Vector3(0.0f, 0.0f, DefaultZ);
  return CameraView::Over(GetWorld(), eye);
}

CameraView Camera::ViewOf(const Camera* camera, const World& world) {
  return camera != nullptr ? camera->View() : CameraView::Over(world, Vector3(0.0f, 0.0f, DefaultZ));
}

}  // namespace Engine
