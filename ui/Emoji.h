// Emoji: the short codes that notification texts may contain (":fire:") and the emoji they stand for.
// Translators write the short codes; the notifications show the emoji characters (UTF-8).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Vexalo {

class Emoji {
 public:
  using Pair = std::pair<std::string_view, std::string_view>;

  /// Short code → emoji text, in the order the replacements are applied.
  static constexpr std::array<Pair, 7> EmojiConvertionPairs{{
      {":man-running:", "\U0001F3C3\u200D\u2642\uFE0F"},
      {":muscle:", "\U0001F4AA"},
      {":fire:", "\U0001F525"},
      {":trophy:", "\U0001F3C6"},
      {":tada:", "\U0001F389"},
      {":man_dancing:", "\U0001F57A"},
      {":motorway:", "\U0001F6E3\uFE0F"},
  }};

  /// `text` with every occurrence of each short code replaced by its emoji, pair by pair in the
  /// order of EmojiConvertionPairs.
  static std::string Replace(std::string text);
};

}  // namespace Vexalo
