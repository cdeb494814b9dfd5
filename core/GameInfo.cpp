#include "core/GameInfo.h"

namespace Vexalo {

std::string_view GameName() { return "Vexalo"; }
std::string_view GameVersion() { return VEXALO_VERSION; }

}  // namespace Vexalo
