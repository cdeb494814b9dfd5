// RegisterServiceTypes and the content form of the services' value types: a LocalizedText field is
// written as its key, e.g. "_target": "level07_question"; the library notes each key it reads, for
// the translation check (TranslationCheck.h).
#pragma once

#include "platform/content/FieldCodec.h"
#include "platform/services/Localization.h"

#include <map>
#include <string>

namespace Engine {

class Registry;

/// A translation table as the content checker sees it (the game reads tables with Localization).
struct LocalizationTable {
  std::string language;
  std::map<std::string, std::string> strings;
};

void RegisterServiceTypes(Registry& registry);

template <>
struct FieldCodec<LocalizedText> {
  static void Read(const nlohmann::json& value, LocalizedText& out, ReadContext& context) {
    if (!context.Expect(value, nlohmann::json::value_t::string, "a localisation key")) return;
    out.Key = value.get<std::string>();
    if (!out.Key.empty()) context.NoteKey(out.Key);
  }
};

}  // namespace Engine
