// PrefsIntArray: a preference holding a list of 32-bit integers, kept in the preference store as the
// JSON text of an ArrayWrapper, e.g. {"Array":[3,1,2]}.
#pragma once

#include "platform/scene/Event.h"
#include "platform/storage/PreferenceStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Modules::Saves {

/// One integer-list preference under a fixed key of a preference store, which must outlive it.
///
/// Reads are served from memory. Every set stores the list's JSON text, flushes the store and raises
/// OnChanged, even when the list is unchanged.
///
/// Construction reads the stored text when the key exists (an absent key gives the empty list) and
/// writes nothing. A stored text that is not an ArrayWrapper's JSON (not JSON, not an object, or an
/// Array member that is not a list of 32-bit integers) reads as the empty list, with one error in
/// the log; the text stays in the store until the next set. A missing or null Array member reads as
/// the empty list; other members are ignored.
class PrefsIntArray {
 public:
  /// The record whose JSON text the store holds: one member, Array.
  struct ArrayWrapper {
    std::vector<std::int32_t> Array;

    /// {"Array":[...]}, without spaces.
    std::string ToJson() const;
    /// The wrapper in a JSON text; nothing, with `error` set, when the text is not one (see above).
    static std::optional<ArrayWrapper> FromJson(std::string_view text, std::string& error);
  };

  PrefsIntArray(Engine::PreferenceStore& store, std::string key);

  /// The current list.
  const std::vector<std::int32_t>& Value() const { return _valueCached; }
  /// Sets the list (see above); an empty list stands for an absent one.
  void SetValue(std::vector<std::int32_t> value);
  /// The store key.
  const std::string& Key() const { return _key; }

  /// Raised with the new list after every set, once the store has been flushed.
  Engine::Event<const std::vector<std::int32_t>&> OnChanged;

 private:
  Engine::PreferenceStore* _store;
  std::string _key;
  std::vector<std::int32_t> _valueCached;
};

}  // namespace Modules::Saves
