// PrefsInt and PrefsFloat: a 32-bit integer or float preference that keeps its value in memory,
// writes every change through to the preference store at once and tells listeners about it.
#pragma once

#include "platform/scene/Event.h"
#include "platform/storage/PreferenceStore.h"

#include <cstdint>
#include <string>

namespace Modules::Saves {

/// One numeric preference under a fixed key of a preference store, which must outlive it.
///
/// Reads are served from memory, never from the store. Setting a value equal to the current one
/// does nothing (floats compare with ==); any other value is stored under the key, the store is
/// flushed to disk, and then OnChanged is raised with the new value.
///
/// Construction loads the stored value, or `valueIfNone` (0 if not given) when the key is absent,
/// and assigns it through the setter starting from 0, before any listener can exist: so a value
/// other than 0 is written back and flushed, and a default for an absent key becomes a stored key.
template <typename T>
class PrefsNumber {
 public:
  PrefsNumber(Engine::PreferenceStore& store, std::string key) : PrefsNumber(store, std::move(key), T{0}) {}
  PrefsNumber(Engine::PreferenceStore& store, std::string key, T valueIfNone);

  /// The current value.
  T Value() const { return _valueCached; }
  /// Sets the value (see above).
  void SetValue(T value);
  /// Sets Value() + delta through SetValue; integers wrap around at 32 bits.
  void Add(T delta);
  /// The store key.
  const std::string& Key() const { return _key; }

  /// Raised with the new value after each effective change, once the store has been flushed.
  Engine::Event<T> OnChanged;

 private:
  Engine::PreferenceStore* _store;
  std::string _key;
  T _valueCached{};
};

/// A 32-bit integer preference, stored as a store integer.
using PrefsInt = PrefsNumber<std::int32_t>;
/// A 32-bit float preference, stored as a store float.
using PrefsFloat = PrefsNumber<float>;

extern template class PrefsNumber<std::int32_t>;
extern template class PrefsNumber<float>;

}  // namespace Modules::Saves
