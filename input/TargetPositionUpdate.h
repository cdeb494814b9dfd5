// TargetPositionUpdate: places an element beside another at a fixed x, every frame: at the
// target's anchored height plus _increaseHeight, or, once the target is above _heightToSwitch,
// at its height minus _decreaseHeight (a target exactly at _heightToSwitch counts as below).
#pragma once

#include "input/InputTypes.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

class TargetPositionUpdate : public Engine::Component {
 protected:
  void Update() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  Engine::Ref<Engine::UiRect> _rt;
  Engine::Ref<Engine::UiRect> _target;
  float _heightToSwitch = 0.0f;
  float _increaseHeight = 0.0f;
  float _decreaseHeight = 0.0f;
  float _positionX = 0.0f;
};
