// ApplesCounter: the row of collected apples. Its pictures fill up strictly in array order, one per
// collected apple, and never empty during a level; each is inactive until its apple arrives. A
// collected apple's picture flies from the apple's place, turn and scale to its own resting place
// (its anchored position as authored), upright and at scale 1, easing out over _duration seconds:
// at progress t it is u = (2 − t) × t of the way. Several flights may run at once. More apples than
// pictures: the extra ones show nothing.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Vector.h"
#include "platform/ui/UiRect.h"

#include <vector>

namespace Vexalo {

class ApplesCounter final : public Engine::Component {
 public:
  /// Starts the flight of the next picture from `position` (anchored units), turned by `rotation`
  /// degrees and scaled by `scale`.
  void ShowAnimation(Engine::Vector2 position, float rotation, float scale);
  /// The index of the next picture to fill.
  int AppleIndex() const { return _appleIndex; }

 private:
  friend void RegisterLevelsTypes(Engine::Registry&);

  Engine::Routine Flight(Engine::Ref<Engine::UiRect> picture, Engine::Vector2 start, float rotation, float scale);

  std::vector<Engine::Ref<Engine::UiRect>> _apples;
  float _duration = 0.5f;
  int _appleIndex = 0;
};

}  // namespace Vexalo
