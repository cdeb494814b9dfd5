// Whole-file reads and crash-safe whole-file writes, shared by the preference store and the save-file
// serializer.
//
// A durable write never leaves a half-written file behind: the content goes to "<file>.tmp" beside
// the file, which is synced and then renamed over the file, and the folder is synced so the rename
// itself survives a power cut. A crash at any moment leaves either the old file or the new one (and
// perhaps a stale "<file>.tmp", which the next write to the same file reuses). In the browser build a
// finished durable write, and a move aside, also asks the page to keep the data folder in its storage
// (BrowserStorage.h).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Replaces the content of `file` with `content` durably (see above). The file is created with mode
/// 0600 if it does not exist. Throws std::system_error, with a message naming the file, when any
/// step fails; the old file is then untouched.
void WriteFileDurably(const std::filesystem::path& file, std::string_view content);

/// The whole content of `file`, or nothing when it cannot be opened or read or is larger than
/// `maxBytes`; `error` then says why, naming the file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& error);

/// Moves `file` to "<file>.<tag>", or "<file>.<tag>-2", "-3", ... when that name is taken: an existing
/// file is never replaced. Returns the new path. Throws std::system_error when it cannot.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view tag);

/// Keeps the present content of `file`, which is `content`, under "<file>.<tag>" (or "-2", "-3", ...
/// as MoveAside) while `file` stays where it is: a hard link where the file system has them (a
/// later durable write replaces `file` by a new file, so the link goes on holding the old content),
/// else a durable copy. Returns the new path. Throws std::system_error when it cannot.
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view content, std::string_view tag);

}  // namespace Engine
