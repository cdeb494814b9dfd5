// AppleFallTarget: an apple that falls to a landing place when the level's graph drops it
// (DropAppleTask). The fall accelerates: at progress t of _duration seconds (game time) the picture
// sits at start + (_targetPosition − start) × t², and it lands exactly on _targetPosition. An apple
// that was already collected does not fall (and does not reappear).
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

namespace Vexalo {

class CollectAppleButton;

class AppleFallTarget final : public Engine::Component {
 public:
  /// Writes "apple <node>, button <node>, collected <true|false>" to the information log; unless the
  /// apple was collected, activates the apple's node and starts the fall.
  void MoveToTarget();
  /// True while the fall runs.
  bool IsFalling() const { return _fall.IsRunning(); }

 private:
  friend void RegisterLevelsTypes(Engine::Registry&);

  Engine::Routine Fall();
  void PlaceAt(Engine::Vector2 start, float progress);

  Engine::Vector2 _targetPosition;
  Engine::Ref<Engine::UiRect> _rectTransform;
  Engine::Ref<CollectAppleButton> _collectButton;
  float _duration = 0.5f;
  Engine::RoutineHandle _fall;
};

}  // namespace Vexalo
