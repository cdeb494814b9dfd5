// SandclockController: the hourglass the player turns over with two fingers. With one finger on
// either half the hourglass follows that finger (keeping the offset measured at its press); with a
// finger on each half it turns by the change of the angle between the two fingers since the second
// one came down, and a turn of more than _angleToRotate degrees either way invokes _onRotate once
// and ends the task: from then on it ignores touches and drags and keeps its last rotation and
// position. Lifting a finger before that snaps it back to no rotation at the anchored position it
// had when the controller was enabled.
//
// The finger angle is the signed angle (degrees, counter-clockwise positive, input/PlaneMath.h) from
// straight up to the top half's last pointer position minus the bottom half's, in screen pixels. The
// turn is not wrapped: crossing the ±180 line changes it by 360, which counts as more than a full turn.
#pragma once

#include "input/InputTypes.h"
#include "input/SandclockRotatePart.h"
#include "platform/content/ContentEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

class SandclockController : public Engine::Component {
 public:
  /// The task was completed.
  bool Complete() const { return _complete; }

 protected:
  /// Subscribes to both halves and takes the default anchored position of _rotateRoot.
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  void Touched(bool touched);
  void Dragged(const Engine::PointerEvent& event, Engine::Vector2 offset);
  bool BothTouching() const;
  float FingerAngle() const;

  Engine::Ref<SandclockRotatePart> _top;
  Engine::Ref<SandclockRotatePart> _bottom;
  Engine::Ref<Engine::UiRect> _fullscreen;
  Engine::Ref<Engine::UiRect> _rotateRoot;
  float _angleToRotate = 0.0f;
  Engine::ContentEvent<> _onRotate;
  Engine::Vector2 _positionDefault;
  bool _complete = false;
  float _angleStart = 0.0f;
};
