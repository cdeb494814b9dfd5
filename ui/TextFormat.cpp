/*
 * Copies a pattern from left to right, replacing each numbered place that has a value and keeping
 * all other text.
 */
#include "ui/TextFormat.h"

namespace Modules::UI {

std::string FillPlaces(std::string_view pattern, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(pattern.size());
  std::size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      const std::size_t close = pattern.find('}', i + 1);
      const std::string_view inside =
          close == std::string_view::npos ? std::string_view{} : pattern.substr(i + 1, close - i - 1);
      std::size_t index = 0;
      // The limit of three digits keeps the index at 999 or below, so it cannot overflow; "{}" and
      // "{1234}" stay as text.
      bool number = !inside.empty() && inside.size() <= 3;
      for (const char c : inside) {
        if (c < '0' || c > '9') {
          number = false;
          break;
        }
        index = index * 10 + static_cast<std::size_t>(c - '0');
      }
      if (number && index < values.size()) {
        // The value is appended without being scanned, so a "{1}" inside it stays as written.
        out += values[index];
        i = close + 1;
        continue;
      }
    }
    // Only this one character is copied, so a place right after a stray brace still fills: "{{0}"
    // with "x" gives "{x".
    out += pattern[i];
    ++i;
  }
  return out;
}

}  // namespace Modules::UI
