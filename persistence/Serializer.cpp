/*
 * Moves whole records between memory and files in the attached folder. A load passes through the
 * path, an existence test, a size-limited read, the NRBF parser and the caller's decoder, and
 * stops at the first that fails. When parsing or decoding fails, the bytes already read are copied
 * beside the file. Saving passes failures to the caller, while deleting logs them.
 */
#include "persistence/Serializer.h"

#include "platform/scene/Log.h"
#include "platform/storage/DurableFile.h"

#include <fmt/format.h>

#include <stdexcept>
#include <system_error>

namespace Vexalo {
namespace {

std::optional<std::filesystem::path>& Folder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

/// FNV-1a, 64 bits: names the kept copy of a damaged file by its content.
std::uint64_t ContentHash(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char byte : bytes) {
    // The cast stops bytes from 0x80 up being sign-extended where char is signed, which would
    // alter the upper bits of the hash.
    hash ^= static_cast<unsigned char>(byte);
    hash *= 0x100000001b3u;
  }
  return hash;
}

/// Keeps a copy of a file that could not be loaded; says what became of it, for the log line.
std::string KeepCopy(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path copy = fmt::format("{}.unreadable-{:016x}", file.string(), ContentHash(bytes));
  std::error_code error;
  // The name carries the content hash, so loading the same damaged file again finds the earlier
  // copy and writes nothing.
  if (std::filesystem::exists(copy, error)) return fmt::format("a copy of it was kept before as {}", copy.string());
  try {
    Engine::WriteFileDurably(copy, bytes);
  } catch (const std::system_error& failure) {
    return fmt::format("no copy of it could be kept ({})", failure.what());
  }
  return fmt::format("a copy of it is kept as {}", copy.string());
}

}  // namespace

void Serializer::Attach(std::filesystem::path folder) { Folder() = std::move(folder); }

void Serializer::Detach() { Folder().reset(); }

std::filesystem::path Serializer::PathOf(std::string_view name) {
  const auto& folder = Folder();
  if (!folder) throw std::logic_error("Serializer is used before Serializer::Attach");
  return folder->native() + "/" + std::string(name) + std::string(Extension);
}

void Serializer::LoadDocument(std::string_view name, const Decoder& decode) {
  const std::filesystem::path file = PathOf(name);
  std::error_code status;
  // Only a definite absence is silent; any other status failure goes on to the read, whose error
  // is logged.
  if (std::filesystem::status(file, status).type() == std::filesystem::file_type::not_found) return;
  std::string error;
  const std::optional<std::string> bytes = Engine::ReadWholeFile(file, MaxFileBytes, error);
  if (!bytes) {
    Engine::Log::Error("Serializer: {}", error);
    return;
  }
  const std::optional<Engine::Nrbf::Document> document = Engine::Nrbf::Read(*bytes, error);
  // Decoding runs only on a parsed document, and error holds the message of whichever step failed.
  if (document && decode(*document, error)) return;
  Engine::Log::Error("Serializer: cannot load {}: {}; {}", file.string(), error, KeepCopy(file, *bytes));
}

void Serializer::SaveDocument(std::string_view name, const Engine::Nrbf::Document& document) {
  Engine::WriteFileDurably(PathOf(name), Engine::Nrbf::Write(document));
}

void Serializer::Delete(std::string_view name) {
  const std::filesystem::path file = PathOf(name);
  std::error_code error;
  // Removing an absent file returns false without setting error, so it is not logged.
  std::filesystem::remove(file, error);
  if (error) Engine::Log::Error("Serializer: cannot delete {}: {}", file.string(), error.message());
}

bool Serializer::IsFileExist(std::string_view name) {
  std::error_code error;
  return std::filesystem::is_regular_file(PathOf(name), error);
}

}  // namespace Vexalo
