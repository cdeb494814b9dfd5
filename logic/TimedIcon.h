// TimedIcon: the base of icons a level switches on to show a wrong or a right answer for a moment
// (MistakeComponent, CheckIconComponent). Each time its node is switched on, the icon is drawn above
// its siblings and switches its node off again after _pause seconds (game time); switching it on
// again while it shows restarts the time, and Feedback runs each time.
#pragma once

#include "logic/LogicTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace Vexalo {

class TimedIcon : public Engine::Component {
 protected:
  void OnEnable() override;
  /// What showing the icon sounds like (nothing by default).
  virtual void Feedback() {}

 private:
  friend void RegisterLogicTypes(Engine::Registry&);

  Engine::Routine DisableObject();

  float _pause = 1.0f;
  Engine::RoutineHandle _coroutine;
};

}  // namespace Vexalo
