/*
 * Holds a table of texts for each language and answers lookups from the current one. Tables arrive
 * as JSON through AddTable, which LoadFolder calls for each file, or ready-made through SetTable.
 * SetCurrentLanguage picks the table that HasKey, Translate and TranslateOr search, and tells
 * listeners when the choice changes.
 */
#include "platform/services/Localization.h"

#include "platform/content/ContentLibrary.h"
#include "platform/scene/Log.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {

// Stores the table only after every check has passed, so a rejected document leaves an existing
// table for that language untouched. An accepted one replaces that table whole; keys are not
// merged.
bool Localization::AddTable(std::string_view json, const std::string& source, std::string& error) {
  const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) {
    error = source + ": not valid JSON";
    return false;
  }
  // The type is optional and checked only when present. A document that is not an object passes
  // here and fails the next check.
  if (document.is_object() && document.contains("type") && document["type"] != "LocalizationTable") {
    error = source + ": /type: expected \"LocalizationTable\"";
    return false;
  }
  // The order matters: indexing a const JSON object with an absent key is undefined, so contains
  // has to come first.
  if (!document.is_object() || !document.contains("language") || !document["language"].is_string() ||
      document["language"].get_ref<const std::string&>().empty()) {
    error = source + ": /language: expected the language's name as text";
    return false;
  }
  if (!document.contains("strings") || !document["strings"].is_object()) {
    error = source + ": /strings: expected an object of key to text";
    return false;
  }
  std::map<std::string, std::string, std::less<>> strings;
  for (const auto& [key, value] : document["strings"].items()) {
    if (!value.is_string()) {
      error = source + ": /strings/" + key + ": expected text";
      return false;
    }
    strings.emplace(key, value.get<std::string>());
  }
  _tables[document["language"].get<std::string>()] = std::move(strings);
  return true;
}

// A bad file adds a message and the loop goes on, so one broken table does not keep the others
// from loading.
std::vector<std::string> Localization::LoadFolder(const std::filesystem::path& folder) {
  std::vector<std::string> errors;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) {
    errors.push_back(folder.string() + ": " + ec.message());
    return errors;
  }
  // Directory order is unspecified. Sorting makes the outcome repeatable when two files name the
  // same language: the later path wins.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    // The same limit as every other content file, so a table the content checker passes also loads.
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size > ContentLibrary::MaxFileBytes) {
      errors.push_back(fmt::format("{}: file is larger than {} bytes", file.string(), ContentLibrary::MaxFileBytes));
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // A file that did not open skips AddTable and leaves error empty, which selects the "cannot be
    // read" message.
    if (!in || !AddTable(text.str(), file.string(), error))
      errors.push_back(error.empty() ? file.string() + ": cannot be read" : error);
  }
  return errors;
}

// Copies the entries into a map with a transparent comparator, which lets lookups use a
// string_view without building a string. No change notification is raised, even for the current
// language.
void Localization::SetTable(const std::string& language, std::map<std::string, std::string> strings) {
  _tables[language] = {strings.begin(), strings.end()};
}

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> names;
  for (const auto& [name, table] : _tables) names.push_back(name);
  return names;
}

bool Localization::SetCurrentLanguage(std::string_view language) {
  if (!HasLanguage(language)) return false;
  if (_current == language) return true;
  _current = std::string(language);
  // Raised after _current is set, so a listener that translates at once gets the new language.
  // Choosing the current language again returns true without raising.
  OnLanguageChanged.Raise();
  return true;
}

bool Localization::HasKey(std::string_view key) const {
  const auto table = _tables.find(_current);
  return table != _tables.end() && table->second.find(key) != table->second.end();
}

// The key is its own fallback, so a missing text shows up as its key.
std::string Localization::Translate(std::string_view key) const { return TranslateOr(key, key); }

std::string Localization::TranslateOr(std::string_view key, std::string_view fallback) const {
  const auto table = _tables.find(_current);
  if (table != _tables.end()) {
    const auto text = table->second.find(key);
    if (text != table->second.end()) return text->second;
  }
  // The second member is true only when emplace added an entry, so a miss already reported is not
  // logged on every lookup.
  if (_reportedMissing.emplace(_current, std::string(key)).second)
    Log::Error("Localization: no text for \"{}\" in \"{}\"", key, _current);
  return std::string(fallback);
}

}  // namespace Engine
