// MistakeComponent: a wrong-answer icon a level switches on; it shows for _pause seconds (TimedIcon)
// and plays the mistake sound and vibration each time it is switched on.
#pragma once

#include "logic/TimedIcon.h"

namespace Vexalo {

class MistakeComponent final : public TimedIcon {
 protected:
  void Feedback() override;
};

}  // namespace Vexalo
