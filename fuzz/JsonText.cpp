// Fuzz target: the content files' own JSON reader against nlohmann's parser on arbitrary bytes.
//
// Whatever the quick reader accepts, nlohmann must accept too and read to the same values of the
// same types; a difference, a crash or a sanitizer report is a finding.
#include "platform/content/JsonText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using nlohmann::json;

bool Same(const json& a, const json& b) {
  if (a.type() != b.type()) return false;
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(), other = b.begin(); it != a.end(); ++it, ++other)
      if (it.key() != other.key() || !Same(*it, *other)) return false;
    return true;
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!Same(a[i], b[i])) return false;
    return true;
  }
  if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>())) return false;
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto quick = Engine::ReadPlainJson(text);
  if (!quick) return 0;
  const json expected = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (expected.is_discarded() || !Same(*quick, expected)) std::abort();
  return 0;
}
