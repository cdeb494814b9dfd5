// CheckContent: loads content files the way the game does and reports every error, for the
// `--check-content` command and the test run.
#pragma once

#include "platform/content/ContentError.h"

#include <filesystem>
#include <vector>

namespace Engine {

class ContentLibrary;

/// Loads every .json file under the library's content folder (or under the given files and folders,
/// which may be given relative to the working directory or to the content folder) and returns every
/// error, files in path order. Scene files have each of their templates built once in a private world
/// and freed; asset files are loaded. A path that does not exist or lies outside the content folder
/// is an error too.
std::vector<ContentError> CheckContent(ContentLibrary& library, const std::vector<std::filesystem::path>& paths = {});

}  // namespace Engine
