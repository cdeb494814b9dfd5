#include "ui/SoundEvent.h"

namespace Vexalo {

// Turns an event into text for messages; the switch has no default, so a value outside the enum,
// such as 9, drops past it and comes back as "9".
std::string SoundEventName(SoundEvent event) {
  switch (event) {
    case SoundEvent::Applause:
      return "Applause";
    case SoundEvent::Button:
      return "Button";
    case SoundEvent::CoinsAdd:
      return "CoinsAdd";
    case SoundEvent::Win:
      return "Win";
    case SoundEvent::Mistake:
      return "Mistake";
  }
  return std::to_string(static_cast<std::int32_t>(event));
}

}  // namespace Vexalo
