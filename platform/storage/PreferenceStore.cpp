/*
 * Keeps typed preferences in a map and mirrors them to one JSON text file. The constructor loads
 * once: the text is checked for nesting, parsed, and turned entry by entry into the map, and a
 * file that is unusable or partly usable is first set aside. Setters only touch the map and mark
 * it dirty when an entry really changes; Flush formats the whole map, replaces the file and clears
 * the mark. Two more fields steer Flush: _writable, which stays false for the life of the store
 * once the original could not be preserved, and _openBatches, which holds writes back until the
 * outermost Batch ends.
 */
#include "platform/storage/PreferenceStore.h"

#include "platform/scene/FloatChars.h"
#include "platform/scene/Log.h"
#include "platform/storage/DurableFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

namespace Engine {
namespace {

using Json = nlohmann::json;

constexpr std::string_view FormatName = "vexalo-preferences";
constexpr int FormatVersion = 1;
/// The nesting a preference file needs: the file, "values", one value, its member.
constexpr std::size_t MaxNesting = 3;

/// Stops a parse as soon as objects or arrays nest deeper than a preference file does, so a hostile
/// file of brackets costs no more than its own size.
class NestingCheck : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  // Returning false ends the parse. The fourth opening bracket raises _depth to 4 and fails here,
  // and since nothing lowers it afterwards, TooDeep can still tell this stop from a syntax error.
  bool start_object(std::size_t) override { return ++_depth <= MaxNesting; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return --_depth, true; }
  bool start_array(std::size_t) override { return ++_depth <= MaxNesting; }
  bool end_array() override { return --_depth, true; }
  // Keeps the parser's message for the caller; returning false makes sax_parse report failure
  // without throwing.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    _error = error.what();
    return false;
  }
  bool TooDeep() const { return _depth > MaxNesting; }
  const std::string& Error() const { return _error; }

 private:
  std::size_t _depth = 0;
  std::string _error;
};

std::string Quote(std::string_view text) {
  // The replace handler turns invalid UTF-8 into U+FFFD. The default strict handler would throw
  // instead, so one bad byte in a text or key would make the whole store impossible to write.
  return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string FloatText(float value) {
  char buffer[32];
  const auto result = Engine::ToChars(buffer, buffer + sizeof buffer, value);
  // The length comes from result.ptr, as the buffer is not relied on to be null-terminated.
  return std::string(buffer, result.ptr);
}

std::optional<float> ParseFloat(const Json& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    float parsed = 0.0f;
    const auto result = Engine::FromChars(text.data(), text.data() + text.size(), parsed);
    // The number must use up the whole text: "0.75" is taken, while "0.75x" stops before the end
    // and is refused.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return parsed;
  }
  if (value.is_number()) {
    const double number = value.get<double>();
    // The range is checked before the cast, because converting a double beyond the float range is
    // undefined. 1e39 is refused here; 0.1 passes and is rounded to the nearest float.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
  }
  return std::nullopt;
}

std::optional<std::int32_t> ParseInt(const Json& value) {
  // Unsigned has to be tested first: is_number_integer is also true for unsigned numbers, and
  // reading 18446744073709551615 as int64 would give -1, which would then pass the range check.
  // The parser stores numbers without a minus sign as unsigned, so the branch below serves the
  // negative ones. A number written as 3.0 is a float to the parser and matches neither.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  return std::nullopt;
}

/// One value of the "values" object, or nothing with `error` set.
std::optional<PreferenceStore::Entry> ParseEntry(const Json& value, std::string& error) {
  // Exactly one member is required, so {} and {"int": 1, "text": "a"} are both refused instead of
  // one type being picked.
  if (!value.is_object() || value.size() != 1) {
    error = "a value is not an object with exactly one of \"int\", \"float\" and \"text\"";
    return std::nullopt;
  }
  const auto member = value.begin();
  const std::string& type = member.key();
  const Json& content = member.value();
  if (type == "int") {
    if (auto number = ParseInt(content)) return *number;
    error = "an \"int\" value is not a 32-bit integer";
  } else if (type == "float") {
    if (auto number = ParseFloat(content)) return *number;
    error = "a \"float\" value is not a 32-bit float";
  } else if (type == "text") {
    if (content.is_string()) return content.get<std::string>();
    error = "a \"text\" value is not a string";
  } else {
    error = "a value has the unknown type " + Quote(type);
  }
  return std::nullopt;
}

// Local time as eight date digits, a dash and six time digits: 15 characters, well within the
// buffer. Two calls within the same second give the same text.
std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool SameEntry(const PreferenceStore::Entry& a, const PreferenceStore::Entry& b) {
  // A change of type counts as a change even when the number looks equal: int 1 and float 1.0
  // differ. It also ensures that the std::get below finds a float.
  if (a.index() != b.index()) return false;
  if (const float* x = std::get_if<float>(&a)) {
    // Bits, not ==: 0.0 and -0.0 are different values to keep, and NaN is the same as itself.
    const float y = std::get<float>(b);
    return std::memcmp(x, &y, sizeof y) == 0;
  }
  return a == b;
}

}  // namespace

std::optional<PreferenceStore::Values> PreferenceStore::Parse(std::string_view text, std::string& error) {
  std::vector<std::string> dropped;
  // The strict form runs the lenient one and turns its first dropped value into the error, so a
  // single bad value refuses the whole text.
  auto values = Parse(text, error, dropped);
  if (values && !dropped.empty()) {
    error = dropped.front();
    return std::nullopt;
  }
  return values;
}

std::optional<PreferenceStore::Values> PreferenceStore::Parse(std::string_view text, std::string& error,
                                                              std::vector<std::string>& dropped) {
  NestingCheck check;
  // A first pass that builds no tree: depth and syntax are settled before the parse below
  // allocates any values.
  if (!Json::sax_parse(text.begin(), text.end(), &check)) {
    error = check.TooDeep() ? "it nests deeper than a preference file does" : "it is not JSON: " + check.Error();
    return std::nullopt;
  }
  const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  // value() throws on anything but an object, so a root such as [] or 3 yields null here. Null
  // then fails the format comparison, and root is therefore known to be an object by the time find
  // is called on it.
  const auto member = [&root](const char* name) { return root.is_object() ? root.value(name, Json()) : Json(); };
  if (member("format") != Json(std::string(FormatName))) {
    error = "it is not a Vexalo preference file (no \"format\": \"vexalo-preferences\")";
    return std::nullopt;
  }
  // The comparison is numeric across JSON number types, so 1.0 matches as well as 1, while the
  // text "1" does not.
  if (member("version") != Json(FormatVersion)) {
    error = fmt::format("it is not of version {}, the version this game reads", FormatVersion);
    return std::nullopt;
  }
  const auto values = root.find("values");
  if (values == root.end() || !values->is_object()) {
    error = "it has no \"values\" object";
    return std::nullopt;
  }
  Values parsed;
  // A bad value ends up in the dropped list with its key and the loop goes on; error stays unset,
  // as the result still counts as a success.
  for (const auto& [key, value] : values->items()) {
    std::string problem;
    if (auto entry = ParseEntry(value, problem))
      parsed.emplace(key, std::move(*entry));
    else
      dropped.push_back(fmt::format("{} (key {})", problem, Quote(key)));
  }
  return parsed;
}

std::string PreferenceStore::Format(const Values& values) {
  // Doubled braces are fmt's escape for single ones. The text stops right after the opening brace
  // of "values", so that an empty map can close it on the same line.
  std::string text =
      fmt::format("{{\n  \"format\": {},\n  \"version\": {},\n  \"values\": {{", Quote(FormatName), FormatVersion);
  const char* separator = "\n";
  for (const auto& [key, entry] : values) {
    text += separator;
    separator = ",\n";
    text += "    " + Quote(key) + ": {";
    // Tests the variant's alternatives in turn, so the last branch can only be a string. A new
    // alternative in Entry needs a branch here and in ParseEntry. Floats are quoted because JSON
    // numbers cannot express inf or nan.
    if (const auto* number = std::get_if<std::int32_t>(&entry))
      text += "\"int\": " + std::to_string(*number);
    else if (const auto* real = std::get_if<float>(&entry))
      text += "\"float\": " + Quote(FloatText(*real));
    else
      text += "\"text\": " + Quote(std::get<std::string>(entry));
    text += "}";
  }
  // An empty map gives "values": {}, otherwise the closing brace goes on its own line after the
  // last entry, which has no trailing comma.
  text += values.empty() ? "}\n}\n" : "\n  }\n}\n";
  return text;
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) { Load(); }

PreferenceStore::~PreferenceStore() {
  try {
    if (_dirty && _writable) Flush();
  } catch (...) {
    // Only allocation can fail here; the values are lost as they would be in a crash.
  }
}

void PreferenceStore::Load() {
  std::error_code status;
  // symlink_status does not follow links, so a link whose target is gone is not mistaken for a
  // missing file and goes on to the read below. The same holds when the status query itself fails,
  // since its type is then not not_found.
  if (std::filesystem::symlink_status(_file, status).type() == std::filesystem::file_type::not_found) return;
  std::string problem;
  const std::optional<std::string> text = ReadWholeFile(_file, MaxFileBytes, problem);
  if (text) {
    std::string error;
    std::vector<std::string> dropped;
    if (auto values = Parse(*text, error, dropped)) {
      _values = std::move(*values);
      // With nothing dropped the store stays unmodified, and closing it without changes does not
      // rewrite the file.
      if (!dropped.empty()) KeepOriginal(*text, dropped);
      return;
    }
    problem = fmt::format("{} cannot be used: {}", _file.string(), error);
  }
  try {
    const std::filesystem::path aside = MoveAside(_file, "unreadable-" + Timestamp());
    Log::Error("preferences: {}; it is kept as {} and the game starts from default values", problem, aside.string());
  } catch (const std::system_error& error) {
    // From here on Flush returns false before touching the file; getters and setters keep working
    // in memory.
    _writable = false;
    Log::Error(
        "preferences: {}, and it cannot be moved aside ({}); the game starts from default values and saves no "
        "preferences in this run, so the file stays as it is",
        problem, error.what());
  }
}

void PreferenceStore::KeepOriginal(const std::string& text, const std::vector<std::string>& dropped) {
  for (const std::string& reason : dropped)
    Log::Error("preferences: {} drops a value it cannot use: {}; every other value is kept", _file.string(), reason);
  try {
    // The copy is made from the text already read, which is exactly what the values were parsed
    // from.
    const std::filesystem::path aside = KeepAside(_file, text, "unreadable-" + Timestamp());
    Log::Error("preferences: the file as it was is kept as {}", aside.string());
    // The next write leaves the dropped values out, even in a run that changes nothing: else every
    // later launch would drop them again and keep one more copy.
    _dirty = true;
  } catch (const std::system_error& error) {
    // Without a copy, rewriting the file would lose the dropped values for good: leave it as it is.
    _writable = false;
    Log::Error(
        "preferences: no copy of {} can be kept ({}); the game saves no preferences in this run, so the file "
        "stays as it is",
        _file.string(), error.what());
  }
}

bool PreferenceStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto found = _values.find(key);
  // get_if returns null when the entry holds another type, so a missing key and a wrong type both
  // end in the default. No conversion takes place: an int 3 read through GetFloat gives the
  // default.
  const auto* value = found == _values.end() ? nullptr : std::get_if<std::int32_t>(&found->second);
  return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto found = _values.find(key);
  const auto* value = found == _values.end() ? nullptr : std::get_if<float>(&found->second);
  return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = _values.find(key);
  const auto* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
  return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Store(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Store(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

void PreferenceStore::Store(std::string_view key, Entry entry) {
  const auto found = _values.find(key);
  if (found != _values.end()) {
    // Setting the value already stored leaves _dirty alone, so repeated identical calls cause no
    // disk write.
    if (SameEntry(found->second, entry)) return;
    found->second = std::move(entry);
  } else {
    _values.emplace(std::string(key), std::move(entry));
  }
  _dirty = true;
}

PreferenceStore::Batch::Batch(PreferenceStore& store) : _store(store) { ++_store._openBatches; }

PreferenceStore::Batch::~Batch() {
  // An inner batch only lowers the count. The store must outlive its batches, since they hold a
  // reference to it.
  if (--_store._openBatches > 0) return;
  try {
    _store.Flush();
  } catch (...) {
    // Only allocation can fail here; the changes stay pending for the next flush.
  }
}

bool PreferenceStore::Flush() {
  // The order of these checks decides the result: a store that may not write reports false even
  // when nothing changed, and an open batch reports true as long as nothing is pending.
  if (!_writable) return false;
  if (!_dirty) return true;
  if (_openBatches > 0) return false;
  try {
    // On any exception _dirty stays set, as it is cleared only after the write has returned.
    // Exceptions other than system_error, such as a failed allocation while formatting, pass on to
    // the caller.
    WriteFileDurably(_file, Format(_values));
  } catch (const std::system_error& error) {
    // Once per run of failures: a full disk would otherwise repeat the same line for every change.
    if (!_failing)
      Log::Error("preferences: {}; the changes stay in memory and the next save tries again", error.what());
    _failing = true;
    return false;
  }
  if (_failing) Log::Info("preferences: {} is written again; every change is saved", _file.string());
  _failing = false;
  _dirty = false;
  return true;
}

}  // namespace Engine
