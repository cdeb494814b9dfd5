// TranslationCheck: whether every text the content shows can be shown in every language, for the
// `--check-content` command.
//
// It reads what a content library noted while content was loaded (ContentLibrary::KeyUses and
// LiteralTexts) and the translation tables of the content folder (the .json files whose "type" is
// LocalizationTable), and reports, each at its file and JSON pointer:
//   - a literal text on a label that is not marked as not to translate;
//   - a key a content field names that a table lacks (for each such table);
//   - a key that one table has and another lacks, at the table without it (the game's own texts,
//     which code asks for, are kept in every table this way).
#pragma once

#include "platform/content/ContentError.h"

#include <vector>

namespace Engine {

class ContentLibrary;

/// Call after the content was loaded or checked through `library` (CheckContent).
std::vector<ContentError> CheckTranslations(ContentLibrary& library);

}  // namespace Engine
