/*
 * Queues touch and key changes as they are fed in and turns them into a state that holds still for
 * a whole frame. Advance applies the queues in order, letting each finger begin or end at most
 * once and each key change at most once per frame. What does not fit stays queued, so a tap fed
 * within one frame is still seen as a press and then a lift. _active is the working list of
 * touches, and _touches is the copy that readers get.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

void Input::PressTouch(int fingerId, Vector2 position) {
  _pendingTouches.push_back({fingerId, TouchChange::Press, position});
}

void Input::MoveTouch(int fingerId, Vector2 position) {
  _pendingTouches.push_back({fingerId, TouchChange::Move, position});
}

void Input::ReleaseTouch(int fingerId) { _pendingTouches.push_back({fingerId, TouchChange::Release, {}}); }

void Input::SetKey(KeyCode key, bool down) {
  // Unknown keys are dropped here, because AdvanceKeys uses the key as an array index unchecked.
  if (Valid(key)) _pendingKeys.push_back({key, down});
}

const Touch* Input::FindTouch(int fingerId) const {
  for (const Touch& touch : _touches)
    if (touch.FingerId == fingerId) return &touch;
  return nullptr;
}

void Input::SetMultiTouchEnabled(bool on) {
  // The touches are cancelled at the next Advance, not now, so the current frame's list stays as
  // it is. Switching back on before then withdraws the request.
  if (_multiTouch && !on) _cancelExtraTouches = true;
  if (on) _cancelExtraTouches = false;
  _multiTouch = on;
}

void Input::Advance() {
  const std::int64_t frame = _world->GetTime().FrameCount();
  if (frame == _advancedFrame) return;
  _advancedFrame = frame;
  AdvanceTouches();
  AdvanceKeys();
}

Input::ActiveTouch* Input::FindActive(int fingerId) {
  for (ActiveTouch& active : _active)
    if (active.Current.FingerId == fingerId) return &active;
  return nullptr;
}

// Touches that ended or were cancelled this frame do not count, so in single-touch mode a new
// finger can begin in the frame the old one lifts.
bool Input::AnyOtherDown(int fingerId) const {
  return std::any_of(_active.begin(), _active.end(), [fingerId](const ActiveTouch& active) {
    return active.Current.FingerId != fingerId && !IsOver(active.Current.Phase);
  });
}

void Input::AdvanceTouches() {
  // Touches that ended in the previous frame are gone; the others start the frame at rest.
  std::erase_if(_active, [](const ActiveTouch& active) { return IsOver(active.Current.Phase); });
  for (ActiveTouch& active : _active) {
    active.Current.Phase = TouchPhase::Stationary;
    active.Current.DeltaPosition = {};
    // The frame's starting point, from which deltas are measured: moves from 10 to 13 and then 18
    // in one frame give a delta of 8, not 5.
    active.FramePosition = active.Current.Position;
  }
  if (_cancelExtraTouches) {
    _cancelExtraTouches = false;
    // Index 0 is the oldest touch, since new ones are appended and erasing keeps the order; that
    // one survives.
    for (std::size_t i = 1; i < _active.size(); ++i) {
      _active[i].Current.Phase = TouchPhase::Canceled;
      _ignoredFingers.insert(_active[i].Current.FingerId);  // still down: its later moves mean nothing
    }
  }

  // One transition per finger and frame; a finger's changes after a deferred one wait with it.
  std::set<int> transitioned;
  std::set<int> deferred;
  std::deque<PendingTouch> kept;
  // Example: press, release, press of one finger queued together give Began in this frame, Ended
  // in the next and Began in the third.
  for (const PendingTouch& change : _pendingTouches) {
    const int finger = change.FingerId;
    if (deferred.count(finger) != 0) {
      kept.push_back(change);
      continue;
    }
    ActiveTouch* active = FindActive(finger);
    const bool down = active != nullptr && !IsOver(active->Current.Phase);
    switch (change.Change) {
      case TouchChange::Press:
        if (down) {
          // Pressing a finger that is down: a move.
          if (active->Current.Position != change.Position) {
            active->Current.Position = change.Position;
            if (active->Current.Phase != TouchPhase::Began) {
              active->Current.Phase = TouchPhase::Moved;
              active->Current.DeltaPosition = change.Position - active->FramePosition;
            }
          }
        } else if (active != nullptr || transitioned.count(finger) != 0) {
          deferred.insert(finger);  // lifted in this frame: the new press is the next frame's
          kept.push_back(change);
        } else if (_ignoredFingers.count(finger) != 0) {
          // A finger the single-touch rule ignores stays ignored until it lifts.
        } else if (!_multiTouch && AnyOtherDown(finger)) {
          _ignoredFingers.insert(finger);
        } else {
          ActiveTouch added;
          added.Current = Touch{finger, change.Position, {}, TouchPhase::Began};
          added.FramePosition = change.Position;
          _active.push_back(added);
          transitioned.insert(finger);
        }
        break;
      case TouchChange::Move:
        if (down && active->Current.Position != change.Position) {
          active->Current.Position = change.Position;
          // A touch that began this frame keeps that phase and a zero delta, so its press is not
          // hidden; only its position is updated.
          if (active->Current.Phase != TouchPhase::Began) {
            active->Current.Phase = TouchPhase::Moved;
            active->Current.DeltaPosition = change.Position - active->FramePosition;
          }
        }
        break;
      case TouchChange::Release:
        // The lift of an ignored finger shows no touch; it only makes the finger's next press
        // count again.
        if (_ignoredFingers.erase(finger) != 0) break;
        if (!down) break;
        if (transitioned.count(finger) != 0) {
          deferred.insert(finger);  // pressed in this frame: it lifts in the next
          kept.push_back(change);
        } else {
          active->Current.Phase = TouchPhase::Ended;
          transitioned.insert(finger);
        }
        break;
    }
  }
  _pendingTouches = std::move(kept);

  _touches.clear();
  for (const ActiveTouch& active : _active) _touches.push_back(active.Current);
}

void Input::AdvanceKeys() {
  _keysDown.fill(false);
  _keysUp.fill(false);
  std::array<bool, KeyCount> changed{};
  std::array<bool, KeyCount> deferred{};
  std::deque<PendingKey> kept;
  for (const PendingKey& change : _pendingKeys) {
    const std::size_t i = Index(change.Key);
    // Must come before the no-change test. With down, up, down queued for a released key, the
    // first is applied and the up waits; the last down equals the current state and would be lost,
    // leaving the key up after the next frame.
    if (deferred[i]) {
      kept.push_back(change);
    } else if (_keys[i] == change.Down) {
      // No change.
    } else if (changed[i]) {
      deferred[i] = true;
      kept.push_back(change);
    } else {
      _keys[i] = change.Down;
      (change.Down ? _keysDown : _keysUp)[i] = true;
      changed[i] = true;
    }
  }
  _pendingKeys = std::move(kept);
}

}  // namespace Engine
