// ContentError and LoadResult: what the content loader reports instead of throwing.
//
// Every problem found in a content file is one ContentError naming the file, the JSON pointer of the
// offending value (RFC 6901, "" for the whole file) and a message. Loading collects every error of a
// file it can; a result with errors carries no value, so nothing half-made reaches the caller.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct ContentError {
  /// The file as shown to authors: the content folder joined with the file's content path.
  std::string File;
  /// JSON pointer of the value at fault, e.g. "/root/children/2/components/0/_targets/1".
  std::string Pointer;
  std::string Message;

  /// "file: pointer: message" (the pointer part left out when empty).
  std::string ToString() const {
    return Pointer.empty() ? File + ": " + Message : File + ": " + Pointer + ": " + Message;
  }
  bool operator==(const ContentError&) const = default;
};

/// A loaded value, or the errors that kept it from loading (then Value is left default: empty).
template <typename T>
struct LoadResult {
  T Value{};
  std::vector<ContentError> Errors;

  bool Ok() const { return Errors.empty(); }
  explicit operator bool() const { return Ok(); }
};

}  // namespace Engine
