// InputFeed: where a driver of the game's input (the script runner) sends touches, keys and sensor
// readings. DirectInputFeed hands them to the world's Input at once (headless runs); the window's
// feed (Window::EventFeed) turns them into SDL events that go through the window's event pump, the
// same path a player's mouse, touch screen and keyboard take.
#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Vector.h"

namespace Engine {

class InputFeed {
 public:
  virtual ~InputFeed() = default;
  /// Positions are screen pixels from the bottom-left corner, y up, as Input takes them.
  virtual void PressTouch(int fingerId, Vector2 position) = 0;
  virtual void MoveTouch(int fingerId, Vector2 position) = 0;
  virtual void ReleaseTouch(int fingerId) = 0;
  virtual void SetKey(KeyCode key, bool down) = 0;
  /// The accelerometer reading in g, and the way the device is held.
  virtual void SetAcceleration(Vector3 g) = 0;
  virtual void SetDeviceOrientation(DeviceOrientation orientation) = 0;
};

/// Feeds a world's Input directly.
class DirectInputFeed final : public InputFeed {
 public:
  explicit DirectInputFeed(Input& input) : _input(&input) {}
  void PressTouch(int fingerId, Vector2 position) override { _input->PressTouch(fingerId, position); }
  void MoveTouch(int fingerId, Vector2 position) override { _input->MoveTouch(fingerId, position); }
  void ReleaseTouch(int fingerId) override { _input->ReleaseTouch(fingerId); }
  void SetKey(KeyCode key, bool down) override { _input->SetKey(key, down); }
  void SetAcceleration(Vector3 g) override { _input->SetAcceleration(g); }
  void SetDeviceOrientation(DeviceOrientation orientation) override { _input->SetDeviceOrientation(orientation); }

 private:
  Input* _input;
};

}  // namespace Engine
