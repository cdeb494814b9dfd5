// ButtonClickMistake: reports a press of a wrong button. While enabled it listens to _button's click
// and shows the level's mistake marker on the button. Without a button it listens to nothing.
#pragma once

#include "logic/LogicTypes.h"
#include "logic/UserMistakeMarker.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

class ButtonClickMistake : public Engine::Component {
 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterLogicTypes(Engine::Registry&);

  void Clicked();

  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Vexalo::UserMistakeMarker> _mistakeMarker;
};
