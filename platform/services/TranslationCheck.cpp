/*
 * Finds texts that some language cannot show. The content library supplies the label literals and
 * key uses it noted while loading, and LoadTables supplies the translation tables found on disk.
 * CheckTranslations turns literals into errors first, then tests noted keys against the tables,
 * then compares the tables with one another. Because the uses are noted during loading, content
 * must go through the same library before the check runs.
 */
#include "platform/services/TranslationCheck.h"

#include "platform/content/ContentLibrary.h"
#include "platform/services/ServiceTypes.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Table {
  std::string ContentPath;
  std::shared_ptr<const LocalizationTable> Strings;
};

// Every translation table under the content folder, in path order; tables that do not load are left
// to the content check, which reports them.
std::vector<Table> LoadTables(ContentLibrary& library) {
  std::vector<std::string> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(library.Root(), error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file(error) && it->path().extension() == ".json")
      files.push_back(it->path().lexically_relative(library.Root()).generic_string());
  // Directory iteration has no specified order, so sorting keeps the order of tables, and so of
  // the errors, the same between runs.
  std::sort(files.begin(), files.end());
  std::vector<Table> tables;
  for (const std::string& file : files) {
    const auto parsed = library.Parse(file);
    if (!parsed.Ok() || !parsed.Value->is_object()) continue;
    const auto type = parsed.Value->find("type");
    // A "type" that is not a string also compares unequal here, so such a file is skipped like
    // other content.
    if (type == parsed.Value->end() || *type != "LocalizationTable") continue;
    auto table = library.GetAsset<LocalizationTable>(file);
    if (table.Ok()) tables.push_back({file, std::move(table.Value)});
  }
  return tables;
}

std::string TableName(const ContentLibrary& library, const Table& table) {
  return fmt::format("the {} table ({})", table.Strings->language, library.DisplayName(table.ContentPath));
}

}  // namespace

std::vector<ContentError> CheckTranslations(ContentLibrary& library) {
  std::vector<ContentError> errors;
  for (const TextUse& use : library.LiteralTexts())
    errors.push_back({use.File, use.Pointer,
                      fmt::format("the label shows the literal text \"{}\": give it a translation key, or mark it "
                                  "not to translate (\"_translate\": false)",
                                  use.Text)});
  const std::vector<Table> tables = LoadTables(library);
  for (const TextUse& use : library.KeyUses())
    for (const Table& table : tables)
      if (table.Strings->strings.count(use.Text) == 0)
        errors.push_back({use.File, use.Pointer,
                          fmt::format("the key \"{}\" is missing from {}", use.Text, TableName(library, table))});
  // Ordered pairs are compared, so a gap shows from either side: with keys {a, b} in one table and
  // {b, c} in another, the first is reported for c and the second for a.
  for (const Table& table : tables)
    for (const Table& other : tables) {
      if (&other == &table) continue;
      for (const auto& [key, text] : other.Strings->strings)
        if (table.Strings->strings.count(key) == 0)
          errors.push_back({library.DisplayName(table.ContentPath), "/strings",
                            fmt::format("lacks the key \"{}\" that {} has", key, TableName(library, other))});
    }
  return errors;
}

}  // namespace Engine
