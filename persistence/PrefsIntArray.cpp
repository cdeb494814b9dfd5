/*
 * Keeps an integer list under one preference key, as a JSON object with an Array member. Text is
 * read by a handler that nlohmann::json calls for each token: _depth, _nextIsArray and _inArray
 * tell it whether a value belongs to the wanted list or to a member to skip, and returning false
 * stops the parse. The constructor only fills the cache, while SetValue updates the cache and the
 * store and then raises OnChanged.
 */
#include "persistence/PrefsIntArray.h"

#include "platform/scene/Log.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Modules::Saves {
namespace {

using Json = nlohmann::json;

/// Reads an ArrayWrapper's JSON as it streams by, keeping only the Array member, so that no text
/// costs more memory than its own integers. Containers nested deeper than MaxNesting are refused.
class WrapperReader : public nlohmann::json_sax<Json> {
 public:
  // The wrapper counts as level 1, so 64 open containers pass and the 65th is refused.
  static constexpr std::size_t MaxNesting = 64;

  bool null() override { return Scalar(std::nullopt, true); }
  bool boolean(bool) override { return Scalar(std::nullopt, false); }
  bool number_integer(number_integer_t value) override { return Scalar(value, false); }
  bool number_unsigned(number_unsigned_t value) override {
    // Capping at the largest signed value keeps the cast from turning a huge number negative.
    // Inside Array the capped value is still far beyond 32 bits, so Scalar refuses it.
    const auto largest = static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max());
    return Scalar(static_cast<std::int64_t>(value > largest ? largest : value), false);
  }
  bool number_float(number_float_t, const string_t&) override { return Scalar(std::nullopt, false); }
  bool string(string_t&) override { return Scalar(std::nullopt, false); }
  bool binary(binary_t&) override { return Scalar(std::nullopt, false); }

  bool start_object(std::size_t) override {
    // The outermost object is the wrapper itself, so only deeper ones go through Nested.
    if (_depth > 0 && !Nested()) return false;
    return Open();
  }
  bool key(string_t& name) override {
    // Only a key directly in the wrapper counts: in {"a":{"Array":[1]}} the inner key arrives at
    // depth 2, so its list is skipped.
    _nextIsArray = _depth == 1 && name == "Array";
    return true;
  }
  bool end_object() override { return --_depth, true; }
  bool start_array(std::size_t) override {
    if (_depth == 0) return Fail("it is not a JSON object");
    if (_nextIsArray) {
      _nextIsArray = false;
      _inArray = true;
      _array.emplace();  // a repeated Array member replaces the earlier one
      return Open();
    }
    return Nested() && Open();
  }
  bool end_array() override {
    if (_inArray && _depth == 2) _inArray = false;
    return --_depth, true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    if (_error.empty()) _error = std::string("it is not JSON: ") + error.what();
    return false;
  }

  std::vector<std::int32_t> TakeArray() { return _array ? std::move(*_array) : std::vector<std::int32_t>{}; }
  const std::string& Error() const { return _error; }

 private:
  bool Fail(std::string message) {
    if (_error.empty()) _error = std::move(message);
    return false;
  }
  bool Open() {
    if (++_depth > MaxNesting) return Fail("it nests too deep");
    return true;
  }
  /// A container that is not the wrapper itself nor its Array: fine only as another member's value.
  bool Nested() {
    if (_inArray) return Fail("Array holds something other than integers");
    if (_nextIsArray) return Fail("Array is not a list");
    return true;
  }
  bool Scalar(std::optional<std::int64_t> integer, bool isNull) {
    // Depth 0 means the whole text is a single bare value, such as 5 or null.
    if (_depth == 0) return Fail("it is not a JSON object");
    if (_inArray) {
      if (!integer) return Fail("Array holds something other than integers");
      if (*integer < std::numeric_limits<std::int32_t>::min() || *integer > std::numeric_limits<std::int32_t>::max())
        return Fail("Array holds a number that is not a 32-bit integer");
      _array->push_back(static_cast<std::int32_t>(*integer));
      return true;
    }
    if (_nextIsArray) {
      _nextIsArray = false;
      if (!isNull) return Fail("Array is not a list");
      _array.reset();  // a null Array is an absent one
    }
    return true;
  }

  // Containers open now: 0 before the wrapper, 1 directly in it, 2 in its Array.
  std::size_t _depth = 0;
  bool _nextIsArray = false;  // the last key, in the wrapper itself, was "Array"
  bool _inArray = false;      // inside the Array member's list
  // Has no value until an Array list opens; TakeArray turns that into an empty list, so a wrapper
  // without the member reads as no integers and is not an error.
  std::optional<std::vector<std::int32_t>> _array;
  std::string _error;
};

}  // namespace

// The inner braces make one name and value pair, which the library turns into an object: the list
// 1, 2 becomes {"Array":[1,2]}.
std::string PrefsIntArray::ArrayWrapper::ToJson() const { return Json{{"Array", Array}}.dump(); }

std::optional<PrefsIntArray::ArrayWrapper> PrefsIntArray::ArrayWrapper::FromJson(std::string_view text,
                                                                                 std::string& error) {
  WrapperReader reader;
  if (!Json::sax_parse(text.begin(), text.end(), &reader)) {
    error = reader.Error();
    return std::nullopt;
  }
  return ArrayWrapper{reader.TakeArray()};
}

PrefsIntArray::PrefsIntArray(Engine::PreferenceStore& store, std::string key) : _store(&store), _key(std::move(key)) {
  // An absent key is a normal start with an empty list, so nothing is logged.
  if (!_store->HasKey(_key)) return;
  std::string error;
  // Unreadable text stays in the store as it is until the next SetValue overwrites it.
  if (auto wrapper = ArrayWrapper::FromJson(_store->GetString(_key), error))
    _valueCached = std::move(wrapper->Array);
  else
    Engine::Log::Error("PrefsIntArray: the text stored under \"{}\" is not an integer list ({}); it reads as empty",
                       _key, error);
}

void PrefsIntArray::SetValue(std::vector<std::int32_t> value) {
  // The argument is moved from here, so the steps below must use _valueCached.
  _valueCached = std::move(value);
  _store->SetString(_key, ArrayWrapper{_valueCached}.ToJson());
  _store->Flush();
  OnChanged.Raise(_valueCached);
}

}  // namespace Modules::Saves
