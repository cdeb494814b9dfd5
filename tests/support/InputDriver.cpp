/*
 * Turns touch gestures into calls on the world's Input, running frames after each change so that
 * it is handled before the next one. Tap and Drag are built on Press and Release, and node targets
 * are first converted to screen points through the canvas camera.
 */
#include "tests/support/InputDriver.h"

#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace Engine::Testing {

InputDriver::InputDriver(TestWorld& world) : _world(&world) {
  // This must come before Input::Of, which fetches the input installed here.
  InstallInput(world);
  _input = Input::Of(world);
}

void InputDriver::Press(Vector2 screenPoint, int finger) {
  _input->PressTouch(finger, screenPoint);
  _world->Frames(1);
}

void InputDriver::Move(Vector2 screenPoint, int finger) {
  _input->MoveTouch(finger, screenPoint);
  _world->Frames(1);
}

void InputDriver::Release(int finger) {
  _input->ReleaseTouch(finger);
  _world->Frames(1);
}

void InputDriver::Tap(Vector2 screenPoint, int finger) {
  Press(screenPoint, finger);
  Release(finger);
}

void InputDriver::TapNode(const SceneNode& node, int finger) { Tap(ScreenPointOf(node), finger); }

void InputDriver::Drag(const std::vector<Vector2>& path, int finger, int framesPerStep) {
  if (path.empty()) return;
  Press(path.front(), finger);
  for (std::size_t i = 1; i < path.size(); ++i) {
    _input->MoveTouch(finger, path[i]);
    // At least one frame runs per point, or moves would overwrite each other unseen. Three points
    // with framesPerStep 2 take 1 + 2 + 2 + 1 = 6 frames.
    _world->Frames(framesPerStep < 1 ? 1 : framesPerStep);
  }
  Release(finger);
}

Vector2 InputDriver::ScreenPointOf(const UiRect& rect, Vector3 worldPoint) {
  const Canvas* canvas = RootCanvasOf(rect.Node());
  const CameraView view = canvas != nullptr ? canvas->View() : Camera::ViewOf(nullptr, rect.GetWorld());
  return view.WorldToScreenPoint(worldPoint).XY();
}

Vector2 InputDriver::ScreenPointOf(const UiRect& rect) {
  return ScreenPointOf(rect, rect.TransformPoint(Vector3(rect.GetRect().Center())));
}

Vector2 InputDriver::ScreenPointOf(const SceneNode& node) {
  const UiRect* rect = UiRect::Find(node);
  return rect != nullptr ? ScreenPointOf(*rect) : Vector2{};
}

}  // namespace Engine::Testing
