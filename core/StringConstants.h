// StringConstants: fixed texts the screens use.
#pragma once

#include <string_view>

namespace Vexalo::StringConstants {

inline constexpr std::string_view Free = "Free";
/// The rich-text tag that draws the coin icon inside a text label.
inline constexpr std::string_view CoinSprite = "<sprite name=\"coin\">";

}  // namespace Vexalo::StringConstants
