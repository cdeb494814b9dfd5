// Fuzz target: the translation-table reader fed arbitrary bytes as a localization file.
//
// A table that fails must say why, naming its file, and leave the tables already loaded as they
// were; a table that loads must give back every text it holds under its language. Any crash, hang,
// sanitizer report or runaway allocation is a finding.
//
// Seeds: fuzz/TranslationTable.seeds names the game's translation folder.
#include "platform/scene/Log.h"
#include "platform/services/Localization.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Engine::LogCapture quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Engine::Localization localization;
  localization.SetTable("Loaded", {{"kept", "still here"}});

  std::string error;
  if (!localization.AddTable(text, "input.json", error)) {
    if (error.rfind("input.json: ", 0) != 0) __builtin_trap();  // a failure names the file and says why
    if (localization.Languages() != std::vector<std::string>{"Loaded"}) __builtin_trap();
    if (!localization.SetCurrentLanguage("Loaded") || localization.Translate("kept") != "still here") __builtin_trap();
    return 0;
  }

  // The reader accepted it, so it is a JSON object with a language name and an object of texts.
  const auto document = nlohmann::json::parse(text);
  const auto& language = document["language"].get_ref<const std::string&>();
  if (!localization.SetCurrentLanguage(language)) __builtin_trap();
  for (const auto& [key, value] : document["strings"].items()) {
    if (!localization.HasKey(key) || localization.Translate(key) != value.get<std::string>()) __builtin_trap();
  }
  // Reading the same file again replaces the table with an equal one.
  if (!localization.AddTable(text, "input.json", error)) __builtin_trap();
  return 0;
}
