// AppleFoundHandler: an apple hidden under a scratch-off picture becomes tappable once it is found.
// While enabled it keeps the apple's collect button hidden until the TargetSearchPoint on its own
// node reports the spot found (a scratch stroke over it), then shows the button.
#pragma once

#include "input/TargetSearchPoint.h"
#include "levels/LevelsTypes.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Level07 {

class AppleFoundHandler final : public Engine::Component {
 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  void Found();

  Engine::Ref<Engine::Button> _button;
  Engine::Ref<ImageDrawer::TargetSearchPoint> _targetSearchPoint;
};

}  // namespace Level07
