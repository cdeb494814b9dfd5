/*
 * Turns text into a json document in up to two attempts. ReadPlainJson runs PlainReader, which
 * moves one cursor, _at, forward to _end: Value picks a method by the next byte, and Object and
 * Array call Value again for their contents. A false from one of them travels straight up through
 * Document, the half-built document is dropped, and ParseJsonText starts over with json::parse on
 * the same text. No method has to undo its work on failure, but none may accept a text that
 * nlohmann would read differently.
 */
#include "platform/content/JsonText.h"

#include "platform/scene/FloatChars.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace Engine {

namespace {

using nlohmann::json;

// Reads one document by recursive descent. Every method returns false to give up: the caller then
// parses the whole text with nlohmann, which either accepts it in its own way or reports the error.
class PlainReader {
 public:
  // Keeps only pointers into `text`, so its characters must outlive the reader.
  explicit PlainReader(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}

  bool Document(json& out) {
    SkipSpace();
    // Where char is signed the byte 0xEF reads as -17, so the comparison needs the cast.
    if (_at == _end || static_cast<unsigned char>(*_at) == 0xEF) return false;  // empty, or a byte order mark
    if (!Value(out, 0)) return false;
    SkipSpace();
    // Anything but white space after the value, as in `{} x`, refuses the whole text.
    return _at == _end;
  }

 private:
  // Deeper documents go to nlohmann's parser, which does not recurse.
  static constexpr int MaxDepth = 128;
  // Integers of up to this many digits fit a 64-bit integer whatever their sign.
  static constexpr std::ptrdiff_t MaxIntegerDigits = 18;

  void SkipSpace() {
    while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
  }

  // The length is compared first so that the view cannot reach past _end. For `truex` this accepts
  // `true`, and the caller then fails on the `x`.
  bool Literal(std::string_view word) {
    if (_end - _at < static_cast<std::ptrdiff_t>(word.size()) || std::string_view(_at, word.size()) != word)
      return false;
    _at += word.size();
    return true;
  }

  // `depth` counts the containers around the value. Document passes 0, so the outermost container
  // gets 1, the 128th nested one is still read and the 129th is refused.
  bool Value(json& out, int depth) {
    if (_at == _end) return false;
    switch (*_at) {
      case '{':
        return Object(out, depth + 1);
      case '[':
        return Array(out, depth + 1);
      case '"': {
        std::string text;
        if (!String(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        // Set before the word is checked; a mismatch returns false and the document is discarded
        // anyway.
        out = true;
        return Literal("true");
      case 'f':
        out = false;
        return Literal("false");
      case 'n':
        out = nullptr;
        return Literal("null");
      default:
        return Number(out);
    }
  }

  bool Object(json& out, int depth) {
    if (depth > MaxDepth) return false;
    ++_at;  // '{'
    out = json::object();
    // The reference stays good through the loop because nested values are written into members,
    // never over `out` itself.
    auto& members = out.get_ref<json::object_t&>();
    SkipSpace();
    if (_at != _end && *_at == '}') {
      ++_at;
      return true;
    }
    while (true) {
      SkipSpace();
      // Also refuses a trailing comma: after `{"a":1,` the loop comes back here and finds '}'.
      if (_at == _end || *_at != '"') return false;
      std::string key;
      if (!String(key)) return false;
      SkipSpace();
      if (_at == _end || *_at != ':') return false;
      ++_at;
      SkipSpace();
      // The key goes in with a null value that Value then fills in place, so a finished subtree is
      // not moved.
      auto [member, added] = members.try_emplace(std::move(key));
      if (!added) return false;  // a repeated key: nlohmann decides which value stays
      if (!Value(member->second, depth)) return false;
      SkipSpace();
      if (_at == _end) return false;
      if (*_at == '}') {
        ++_at;
        return true;
      }
      if (*_at != ',') return false;
      ++_at;
    }
  }

  bool Array(json& out, int depth) {
    if (depth > MaxDepth) return false;
    ++_at;  // '['
    out = json::array();
    auto& items = out.get_ref<json::array_t&>();
    SkipSpace();
    if (_at != _end && *_at == ']') {
      ++_at;
      return true;
    }
    while (true) {
      SkipSpace();
      // The reference to the new element holds during the nested call, which can grow that
      // element's own array but not `items`. For `[1,]` Value meets ']', hands it to Number and
      // fails there.
      if (!Value(items.emplace_back(), depth)) return false;
      SkipSpace();
      if (_at == _end) return false;
      if (*_at == ']') {
        ++_at;
        return true;
      }
      if (*_at != ',') return false;
      ++_at;
    }
  }

  // The bytes of one UTF-8 sequence other than ASCII starting at _at, as RFC 3629 allows them (what
  // nlohmann accepts); 0 for an ill-formed one.
  std::ptrdiff_t Utf8Length() const {
    // Past the end this gives 0, which lies outside every range below, so a sequence cut short
    // counts as ill-formed.
    const auto byte = [&](std::ptrdiff_t i) { return _at + i < _end ? static_cast<unsigned char>(_at[i]) : 0u; };
    const auto in = [](unsigned value, unsigned low, unsigned high) { return value >= low && value <= high; };
    const unsigned first = byte(0);
    if (in(first, 0xC2, 0xDF)) return in(byte(1), 0x80, 0xBF) ? 2 : 0;
    if (in(first, 0xE0, 0xEF)) {
      // The second byte has narrower limits after two lead bytes: E0 80 80 would be a longer form
      // of a shorter code, and ED A0 80 would be the surrogate D800.
      const unsigned low = first == 0xE0 ? 0xA0 : 0x80, high = first == 0xED ? 0x9F : 0xBF;
      return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (in(first, 0xF0, 0xF4)) {
      // F0 90 80 80 is 10000, the first code that needs four bytes, and F4 8F BF BF is 10FFFF, the
      // last one there is.
      const unsigned low = first == 0xF0 ? 0x90 : 0x80, high = first == 0xF4 ? 0x8F : 0xBF;
      return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
  }

  // Expects _at on the opening quote. Plain bytes are only scanned, then appended as one run at an
  // escape or the closing quote: `"ab\nc"` appends `ab`, a line feed, then `c`.
  bool String(std::string& out) {
    ++_at;                  // '"'
    const char* run = _at;  // the start of the bytes not yet copied to `out`
    while (_at != _end) {
      const auto c = static_cast<unsigned char>(*_at);
      if (c == '"') {
        out.append(run, _at);
        ++_at;
        return true;
      }
      if (c < 0x20) return false;
      if (c >= 0x80) {
        const std::ptrdiff_t length = Utf8Length();
        if (length == 0) return false;
        _at += length;
        continue;
      }
      if (c != '\\') {
        ++_at;
        continue;
      }
      // The run before the backslash must go out first, or the escaped character would land ahead
      // of it.
      out.append(run, _at);
      if (++_at == _end) return false;
      switch (*_at) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        default:
          return false;  // \u and anything else
      }
      // The next run starts after the escape letter, so neither it nor the backslash is copied.
      run = ++_at;
    }
    return false;
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)? as nlohmann reads it: an integer without a
  // fraction or an exponent (unsigned unless negative), a double otherwise.
  bool Number(json& out) {
    const char* start = _at;
    const auto digit = [&] { return _at != _end && *_at >= '0' && *_at <= '9'; };
    const bool negative = _at != _end && *_at == '-';
    if (negative) ++_at;
    // Value sends every byte it does not know here, so stray characters are refused at this check.
    if (!digit()) return false;
    // A leading zero ends the integer part: for `01` the scan stops at the `1`, which the caller
    // then refuses.
    if (*_at == '0') {
      ++_at;
    } else {
      while (digit()) ++_at;
    }
    const char* integerEnd = _at;
    bool integer = true;
    if (_at != _end && *_at == '.') {
      integer = false;
      ++_at;
      if (!digit()) return false;
      while (digit()) ++_at;
    }
    if (_at != _end && (*_at == 'e' || *_at == 'E')) {
      integer = false;
      ++_at;
      if (_at != _end && (*_at == '+' || *_at == '-')) ++_at;
      if (!digit()) return false;
      while (digit()) ++_at;
    }
    if (integer) {
      // The sign is not counted. Eighteen nines are below 2^63, so from_chars cannot overflow;
      // some 19-digit numbers would fit too, but they are left to nlohmann.
      if (integerEnd - start - (negative ? 1 : 0) > MaxIntegerDigits) return false;
      if (negative) {
        std::int64_t value = 0;
        if (std::from_chars(start, _at, value).ec != std::errc()) return false;
        out = static_cast<json::number_integer_t>(value);
      } else {
        std::uint64_t value = 0;
        if (std::from_chars(start, _at, value).ec != std::errc()) return false;
        out = static_cast<json::number_unsigned_t>(value);
      }
      return true;
    }
    double value = 0;
    const auto read = Engine::FromChars(start, _at, value);
    // The conversion must end exactly where the scan above ended, otherwise the two disagree about
    // the number's extent.
    if (read.ec != std::errc() || read.ptr != _at || !std::isfinite(value)) return false;
    out = value;
    return true;
  }

  // The next unread byte. The text need not end in a zero, so _at is compared with _end before a
  // byte is read.
  const char* _at;
  const char* _end;
};

}  // namespace

std::optional<json> ReadPlainJson(std::string_view text) {
  json document;
  PlainReader reader(text);
  if (!reader.Document(document)) return std::nullopt;
  return document;
}

json ParseJsonText(std::string_view text) {
  // Without the move, returning *document would copy the whole tree.
  if (auto document = ReadPlainJson(text)) return std::move(*document);
  return json::parse(text.begin(), text.end());
}

}  // namespace Engine
