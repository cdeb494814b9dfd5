// Localization: the translation tables of the game, one per language, and the current language.
//
// A table is a JSON file (the "type" member is optional; with it the content checker reads the file
// as a LocalizationTable asset):
//   { "type": "LocalizationTable", "language": "English",
//     "strings": { "tip_title": "Tip #{0}:", "level_1_question": "Which cup?" } }
// `language` is the language's name (the name the game compares, e.g. for per-language offsets).
// Translating a key the current table lacks yields the key itself and logs an error once per key
// and language, so a missing text is visible without flooding the log.
//
// The world holds one as a system: World::GetSystem<Localization>().
#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/World.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Localization final : public WorldSystem {
 public:
  /// Reads one table from JSON text. On error returns false and sets `error` (naming `source`);
  /// nothing of a broken table is kept.
  bool AddTable(std::string_view json, const std::string& source, std::string& error);
  /// Reads every *.json file in `folder`; returns one message per file that could not be read. A file
  /// over ContentLibrary::MaxFileBytes, the limit of every content file, is refused unread.
  std::vector<std::string> LoadFolder(const std::filesystem::path& folder);
  /// Adds or replaces a table directly (for tests and generated content).
  void SetTable(const std::string& language, std::map<std::string, std::string> strings);

  /// The names of the languages that have a table, sorted.
  std::vector<std::string> Languages() const;
  bool HasLanguage(std::string_view language) const { return _tables.find(std::string(language)) != _tables.end(); }

  /// The current language's name ("" before one is chosen).
  const std::string& CurrentLanguage() const { return _current; }
  /// Chooses the current language; false (and nothing changes) when there is no table for it.
  bool SetCurrentLanguage(std::string_view language);

  /// The text of `key` in the current language, or the key itself when it has none.
  std::string Translate(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  /// The text of `key` in the current language; `fallback` (the game's own wording, for a world
  /// without tables) when the current table lacks it, with the same one-time error as Translate.
  std::string TranslateOr(std::string_view key, std::string_view fallback) const;

  /// Raised after the current language changes.
  Event<> OnLanguageChanged;

 private:
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> _tables;
  std::string _current;
  mutable std::set<std::pair<std::string, std::string>> _reportedMissing;
};

/// A key into the translation tables, as content stores it (the editor's localised string).
struct LocalizedText {
  std::string Key;

  bool Empty() const { return Key.empty(); }
  /// The text in the current language (the key itself when untranslated or without tables).
  std::string Text(const Localization* localization) const { return localization ? localization->Translate(Key) : Key; }
  /// The text in the current language, or `fallback` when untranslated or without tables.
  static std::string TextOr(const Localization* localization, std::string_view key, std::string_view fallback) {
    return localization ? localization->TranslateOr(key, fallback) : std::string(fallback);
  }
  bool operator==(const LocalizedText&) const = default;
};

}  // namespace Engine
