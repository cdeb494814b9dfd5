// Ball: the marker on the ball of the shell game. It has no state; a cup that holds a Ball on
// itself or anywhere below it (active or not) is the cup with the ball.
#pragma once

#include "platform/scene/Component.h"

namespace Level46 {

class Ball final : public Engine::Component {};

}  // namespace Level46
