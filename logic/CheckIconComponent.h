// CheckIconComponent: a right-answer icon a level switches on; it shows for _pause seconds
// (TimedIcon), silently.
#pragma once

#include "logic/TimedIcon.h"

namespace Vexalo {

class CheckIconComponent final : public TimedIcon {};

}  // namespace Vexalo
