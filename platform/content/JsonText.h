// Parsing the JSON text of content files.
//
// ParseJsonText gives exactly what nlohmann::json::parse gives for the same text, value for value,
// and throws the same exceptions with the same messages. The common shape of content (objects,
// arrays, plain strings, numbers that fit, true, false, null) is read by a small reader of its own
// that builds the document directly; anything it does not take on as it is (escapes such as \u, a
// byte order mark, numbers too long or out of range, a repeated key, very deep nesting, any error)
// sends the whole text to nlohmann's parser instead, so rare inputs and every error message stay
// nlohmann's.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace Engine {

/// The document in `text`; throws nlohmann::json::exception (a parse error) where nlohmann would.
nlohmann::json ParseJsonText(std::string_view text);

/// The quick reader alone: the document, or nothing when it left the text to nlohmann's parser.
/// (For tests that hold both readers to the same answers.)
std::optional<nlohmann::json> ReadPlainJson(std::string_view text);

}  // namespace Engine
