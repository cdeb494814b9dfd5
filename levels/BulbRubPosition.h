// BulbRubPosition: a bulb that moves along the line from _minPosition to _maxPosition (anchored
// positions of _rt) as its rub area _rub is rubbed: at RubPart 0 it is at the start, at 1 and beyond
// at the end. While the rub area is inactive the bulb stays where it is.
#pragma once

#include "input/RubArea.h"
#include "levels/LevelsTypes.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

class BulbRubPosition : public Engine::Component {
 protected:
  void Start() override;
  void Update() override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  Engine::Vector2 _minPosition;
  Engine::Vector2 _maxPosition;
  Engine::Ref<Engine::UiRect> _rt;
  Engine::Ref<RubArea> _rub;
  Engine::Vector2 _distance;
};
