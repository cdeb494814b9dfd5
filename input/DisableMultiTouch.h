// DisableMultiTouch: while enabled, only one touch reaches the UI. When it is disabled multi-touch is
// switched on again, whatever it was before.
#pragma once

#include "input/InputTypes.h"
#include "platform/scene/Component.h"

class DisableMultiTouch : public Engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};
