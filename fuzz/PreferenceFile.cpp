// Fuzz target: the preference file reader fed arbitrary bytes as preferences.json, and the same
// bytes as the stored text of an integer-list preference.
//
// A text must either fail with a message or give values whose file text reads back to the same
// values (compared through their text, as NaN equals nothing). Any crash, hang, sanitizer report or
// runaway allocation is a finding.
//
// Seeds: fuzz/corpus/PreferenceFile/.
#include "persistence/PrefsIntArray.h"
#include "platform/storage/PreferenceStore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Engine::PreferenceStore;
  using Wrapper = Modules::Saves::PrefsIntArray::ArrayWrapper;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (const auto values = PreferenceStore::Parse(text, error)) {
    const std::string formatted = PreferenceStore::Format(*values);
    const auto again = PreferenceStore::Parse(formatted, error);
    if (!again || PreferenceStore::Format(*again) != formatted) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();
  }
  if (const auto wrapper = Wrapper::FromJson(text, error)) {
    const auto again = Wrapper::FromJson(wrapper->ToJson(), error);
    if (!again || again->Array != wrapper->Array) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}
