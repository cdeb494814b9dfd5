// GlideHomeOnMiss: a picture that no place took slides back to its start instead of jumping there.
// It sits on a DragDropObject's own node whose `_disableAutoReturn` is set (so the object itself
// leaves the picture where it was released): on each MissedDrop it moves the element from where it
// is to the object's start position over `_duration` seconds of game time, easing out (fast, then
// settling), and ends with the object's Return(), so the element lands exactly on its start and gets
// back its sibling index. Picking the picture up again stops the slide where it is.
//
// Only the motion is its own: the miss is reported by the object as ever, before the slide begins.
// With `_duration` 0 (or less) the picture is home in the frame of the miss.
#pragma once

#include "input/DragDropObject.h"
#include "input/InputTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace Vexalo {

class GlideHomeOnMiss final : public Engine::Component {
 public:
  /// Seconds of the slide (content sets it; 0.2 by default).
  float Duration() const { return _duration; }
  /// Sets the editor field from code (scenes built by code and tests).
  void SetDuration(float seconds) { _duration = seconds; }

  /// How far an eased slide has come after `fraction` (0 to 1) of its time: 1 − (1 − t)³.
  static float EaseOut(float fraction);

 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  void Missed(DragDropObject& dragObject, const Engine::PointerEvent& eventData);
  Engine::Routine Glide(Engine::Ref<DragDropObject> object);

  float _duration = 0.2f;
  Engine::RoutineHandle _glide;
};

}  // namespace Vexalo
