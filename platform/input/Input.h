// Input: the device state the game reads — the touches on the screen, the multi-touch switch, the
// accelerometer, the device orientation and the keys.
//
// Backends feed it (the desktop backend maps the mouse to touch 0 and keys to shakes and
// orientations; the script runner and tests do the same through the same calls). Touch and key
// changes are queued and take effect at the next input phase of the frame, so that every component
// sees one consistent state for a whole frame:
// - Each touch (finger) makes at most one transition a frame (press or release). A press and a release
//   fed within one frame therefore appear over two frames (Began, then Ended), never lost. Moves
//   between two transitions are merged: the touch reports the last position and the summed delta.
// - A touch in phase Ended or Canceled is listed for that one frame and gone in the next.
// - With multi-touch off only the first touch is listed: a finger that goes down while another is
//   down is ignored until it lifts; switching multi-touch off cancels every touch but the first.
// - Keys follow the same rule: GetKeyDown / GetKeyUp hold for the frame of the transition.
// The accelerometer and the orientation are readings, not events: setting them takes effect at once.
//
// The world owns the Input (InstallInput adds it, see EventSystem.h); find it with Input::Of.
#pragma once

#include "platform/scene/Vector.h"
#include "platform/scene/World.h"

#include <array>
#include <cstdint>
#include <deque>
#include <set>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, as seen in the current frame.
struct Touch {
  int FingerId = 0;
  /// Pixels, origin at the bottom-left corner of the screen, y up.
  Vector2 Position;
  /// Movement since the previous frame, in pixels (0 in the frame the touch began).
  Vector2 DeltaPosition;
  TouchPhase Phase = TouchPhase::Began;
};

/// How the device is held.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// The keys developer components and the desktop backend use.
enum class KeyCode {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  Delete,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

class Input final : public WorldSystem {
 public:
  explicit Input(World& world) : _world(&world) {}

  /// The world's input, or null when none was installed.
  static Input* Of(const World& world) { return world.GetSystem<Input>(); }

  // ---- Feeding (backends, script runner, tests); applied at the next input phase ----
  /// A finger touches the screen at `position` (pixels). Pressing a finger that is down moves it.
  void PressTouch(int fingerId, Vector2 position);
  /// A finger that is down moves to `position`; ignored for a finger that is not down.
  void MoveTouch(int fingerId, Vector2 position);
  /// A finger lifts; ignored for a finger that is not down.
  void ReleaseTouch(int fingerId);
  /// A key goes down or up.
  void SetKey(KeyCode key, bool down);

  // ---- Touches ----
  /// The touches of this frame, in the order the fingers went down.
  const std::vector<Touch>& Touches() const { return _touches; }
  int TouchCount() const { return static_cast<int>(_touches.size()); }
  /// The touch of a finger in this frame, or null.
  const Touch* FindTouch(int fingerId) const;

  /// On by default. Off: only the first touch is listed (see the header comment).
  bool MultiTouchEnabled() const { return _multiTouch; }
  void SetMultiTouchEnabled(bool on);

  // ---- Sensors ----
  /// The accelerometer reading in g (1 g is gravity): (0, -1, 0) for an upright phone at rest.
  Vector3 Acceleration() const { return _acceleration; }
  void SetAcceleration(Vector3 g) { _acceleration = g; }
  DeviceOrientation Orientation() const { return _orientation; }
  void SetDeviceOrientation(DeviceOrientation orientation) { _orientation = orientation; }

  // ---- Keys ----
  /// Held down in this frame.
  bool GetKey(KeyCode key) const { return Valid(key) && _keys[Index(key)]; }
  /// Went down in this frame.
  bool GetKeyDown(KeyCode key) const { return Valid(key) && _keysDown[Index(key)]; }
  /// Went up in this frame.
  bool GetKeyUp(KeyCode key) const { return Valid(key) && _keysUp[Index(key)]; }

  // ---- Frame ----
  /// Brings the state to the current frame: applies the queued changes. Runs once per frame (later
  /// calls in the same frame do nothing); the input phase calls it before anything reads the state.
  void Advance();
  void DispatchInput() override { Advance(); }

 private:
  enum class TouchChange { Press, Move, Release };
  struct PendingTouch {
    int FingerId;
    TouchChange Change;
    Vector2 Position;
  };
  struct PendingKey {
    KeyCode Key;
    bool Down;
  };
  struct ActiveTouch {
    Touch Current;
    Vector2 FramePosition;  // position at the start of this frame, for the delta
  };

  static constexpr std::size_t KeyCount = static_cast<std::size_t>(KeyCode::Count);
  static bool Valid(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
  ActiveTouch* FindActive(int fingerId);
  bool AnyOtherDown(int fingerId) const;
  void AdvanceTouches();
  void AdvanceKeys();

  World* _world;
  std::int64_t _advancedFrame = -1;
  std::deque<PendingTouch> _pendingTouches;
  std::deque<PendingKey> _pendingKeys;
  std::vector<ActiveTouch> _active;
  std::vector<Touch> _touches;
  std::set<int> _ignoredFingers;  // down while multi-touch was off and another finger was down
  bool _multiTouch = true;
  bool _cancelExtraTouches = false;
  Vector3 _acceleration{0.0f, -1.0f, 0.0f};
  DeviceOrientation _orientation = DeviceOrientation::Portrait;
  std::array<bool, KeyCount> _keys{};
  std::array<bool, KeyCount> _keysDown{};
  std::array<bool, KeyCount> _keysUp{};
};

}  // namespace Engine
