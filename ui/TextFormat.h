// TextFormat: fills a translated pattern's numbered places ("{0}", "{1}", …) with values. A place
// without a value, and any other brace, is left as written, so a translation with a typo shows
// itself on screen instead of stopping the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Modules::UI {

std::string FillPlaces(std::string_view pattern, const std::vector<std::string>& values);

}  // namespace Modules::UI
