// SoundEvent: the game events that have a sound (and, for some, a vibration).
#pragma once

#include <cstdint>
#include <string>

namespace Vexalo {

enum class SoundEvent : std::int32_t {
  Applause = 0,  // the level-win screen
  Button = 1,    // buttons and graph actions that name it
  CoinsAdd = 2,  // the coin balance rose
  Win = 3,       // a level was completed
  Mistake = 4,   // the mistake marker
};

/// The value's name ("Win"), or its number as text for a value outside the enum.
std::string SoundEventName(SoundEvent event);

}  // namespace Vexalo
