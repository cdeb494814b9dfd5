/*
 * Turns the requested paths into one sorted, duplicate-free list of content paths and has the
 * library check each file, gathering the errors in one list. Paths are first mapped to names
 * relative to the content folder, then folders are expanded into their .json files. All files
 * share one World, in which the library builds scene templates for the check. A path that cannot
 * be mapped or listed becomes an error in the result, and the remaining paths are still checked.
 */
#include "platform/content/CheckContent.h"

#include "platform/content/ContentLibrary.h"
#include "platform/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <system_error>

namespace Engine {

namespace {

namespace fs = std::filesystem;

// The content path of `path` (given relative to the working directory or to the content folder), or
// "" when it lies outside the content folder.
std::string ContentPathOf(const fs::path& root, const fs::path& path) {
  std::error_code error;
  const fs::path rootFull = fs::weakly_canonical(root, error);
  // The working directory is tried first. A match outside the content folder moves on to the next
  // candidate, so "ui" can still name the content folder's own "ui".
  for (const fs::path& candidate : {path, root / path}) {
    if (!fs::exists(candidate, error)) continue;
    const fs::path full = fs::weakly_canonical(candidate, error);
    if (error) continue;
    // Both sides are canonical here, so links and ".." steps are resolved before the comparison.
    // The content folder itself comes out as ".".
    const fs::path relative = full.lexically_relative(rootFull);
    const std::string text = relative.generic_string();
    if (relative.empty() || text.rfind("..", 0) == 0) continue;
    return text;
  }
  return {};
}

void CollectJson(const fs::path& root, const std::string& contentPath, std::vector<std::string>& files,
                 std::vector<ContentError>& errors, const ContentLibrary& library) {
  std::error_code error;
  // Joining "." to the root would list "./a.json" instead of "a.json", and the same file named
  // twice would no longer compare equal.
  const fs::path onDisk = contentPath == "." ? root : root / contentPath;
  // A path that is not a folder is taken as it is, whatever its extension; the .json filter below
  // applies to folder listings.
  if (!fs::is_directory(onDisk, error)) {
    files.push_back(contentPath);
    return;
  }
  for (fs::recursive_directory_iterator it(onDisk, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && it->path().extension() == ".json")
      files.push_back(it->path().lexically_relative(root).generic_string());
  }
  // A failed listing ends the walk, but the files found before it stay in the list and are
  // checked.
  if (error)
    errors.push_back(
        ContentError{library.DisplayName(contentPath), {}, fmt::format("cannot list: {}", error.message())});
}

}  // namespace

std::vector<ContentError> CheckContent(ContentLibrary& library, const std::vector<std::filesystem::path>& paths) {
  std::vector<ContentError> errors;
  std::vector<std::string> files;
  const fs::path& root = library.Root();
  if (paths.empty()) {
    std::error_code error;
    if (!fs::is_directory(root, error)) return {ContentError{root.generic_string(), {}, "no content folder"}};
    CollectJson(root, ".", files, errors, library);
  } else {
    for (const auto& path : paths) {
      std::string contentPath = ContentPathOf(root, path);
      if (contentPath.empty()) {
        std::error_code error;
        errors.push_back(ContentError{path.generic_string(),
                                      {},
                                      fs::exists(path, error) || fs::exists(root / path, error)
                                          ? "lies outside the content folder"
                                          : "no such file or folder"});
        continue;
      }
      CollectJson(root, contentPath, files, errors, library);
    }
  }
  // Overlapping arguments such as "ui" and "ui/menu.json" collect a file twice. unique drops
  // adjacent equals, so the sort must come first.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  // A file's error is found again through every file that uses it; it is reported once, where it was
  // first found.
  std::set<std::string> reported;
  World world;
  for (const auto& file : files) {
    for (auto& error : library.Check(file, world))
      if (reported.insert(error.ToString()).second) errors.push_back(std::move(error));
  }
  return errors;
}

}  // namespace Engine
