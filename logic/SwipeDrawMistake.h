// SwipeDrawMistake: reports a wrong stroke. While enabled it listens to OnMistake of the stroke
// checker on its own node and shows the mistake marker where the marker's own node is. Without a
// checker on its node it listens to nothing.
#pragma once

#include "input/SwipeDrawCheckerBase.h"
#include "logic/LogicTypes.h"
#include "logic/UserMistakeMarker.h"
#include "platform/scene/Component.h"

class SwipeDrawMistake : public Engine::Component {
 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterLogicTypes(Engine::Registry&);

  void Mistake();

  Engine::Ref<Vexalo::UserMistakeMarker> _userMistakeMarker;
  Engine::Ref<SwipeDrawCheckerBase> _swipeDrawCheckerBase;
};
