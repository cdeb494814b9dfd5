#include "ui/Emoji.h"

namespace Vexalo {

std::string Emoji::Replace(std::string text) {
  for (const auto& [code, emoji] : EmojiConvertionPairs) {
    // Search on after each replacement: an emoji never contains a short code, so nothing is
    // replaced twice.
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + emoji.size()))
      text.replace(at, code.size(), emoji);
  }
  return text;
}

}  // namespace Vexalo
