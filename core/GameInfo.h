// What the game calls itself: its name and version, for the command line and the logs.
#pragma once

#include <string_view>

namespace Vexalo {

/// The game's name as players see it.
std::string_view GameName();
/// The version of this build, e.g. "0.1.0".
std::string_view GameVersion();

}  // namespace Vexalo
