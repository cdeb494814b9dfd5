// InputDriver: synthetic touches for tests. It feeds the world's Input the way the desktop backend
// and the script runner do, and steps the world so that the event system dispatches each change.
#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Vector.h"
#include "tests/support/TestWorld.h"

#include <vector>

namespace Engine {
class UiRect;
class SceneNode;
}  // namespace Engine

namespace Engine::Testing {

class InputDriver {
 public:
  /// Installs the input layer (InstallInput) in `world` if it is not there yet.
  explicit InputDriver(TestWorld& world);

  Input& GetInput() const { return *_input; }

  /// Presses `finger` at a screen point (pixels) and runs one frame.
  void Press(Vector2 screenPoint, int finger = 0);
  /// Moves a pressed finger to a screen point and runs one frame.
  void Move(Vector2 screenPoint, int finger = 0);
  /// Lifts a finger and runs one frame.
  void Release(int finger = 0);

  /// Press, one frame, release, one frame.
  void Tap(Vector2 screenPoint, int finger = 0);
  /// Taps the screen point over the centre of a node's rectangle.
  void TapNode(const SceneNode& node, int finger = 0);
  /// Presses at the first point, moves through the others one frame each (`framesPerStep` frames
  /// at each point), and releases at the last.
  void Drag(const std::vector<Vector2>& path, int finger = 0, int framesPerStep = 1);

  /// The screen point (pixels) over a world point, seen through the camera of the canvas above
  /// `rect` (the default view without one).
  static Vector2 ScreenPointOf(const UiRect& rect, Vector3 worldPoint);
  /// The screen point over the centre of a rectangle.
  static Vector2 ScreenPointOf(const UiRect& rect);
  static Vector2 ScreenPointOf(const SceneNode& node);

 private:
  TestWorld* _world;
  Input* _input;
};

}  // namespace Engine::Testing
