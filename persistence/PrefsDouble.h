// PrefsDouble: a 64-bit float preference kept as text in the preference store, written through and
// announced on every set.
#pragma once

#include "platform/scene/Event.h"
#include "platform/storage/PreferenceStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace Modules::Saves {

/// One double preference under a fixed key of a preference store, which must outlive it. The store
/// holds the value's text (Text below).
///
/// Reads are served from memory. Every set stores the text, flushes the store and raises OnChanged,
/// even when the value is unchanged.
///
/// Construction with a key: the stored text is read (empty when the key is absent); if it is a
/// number, it is assigned through the setter (and so written back), else the value stays 0 and
/// nothing is written. With a key and `valueIfNone`: the same when the key exists; when it does not,
/// `valueIfNone` is assigned through the setter.
class PrefsDouble {
 public:
  PrefsDouble(Engine::PreferenceStore& store, std::string key);
  PrefsDouble(Engine::PreferenceStore& store, std::string key, double valueIfNone);

  /// The current value.
  double Value() const { return _valueCached; }
  /// Sets the value (see above).
  void SetValue(double value);
  /// Sets Value() + delta through SetValue.
  void Add(double delta) { SetValue(_valueCached + delta); }
  /// The store key.
  const std::string& Key() const { return _key; }

  /// Raised with the new value after every set, once the store has been flushed.
  Engine::Event<double> OnChanged;

  /// The text a value is stored as: the shortest decimal text that reads back as the same double,
  /// with a '.' ("0.1", "-2.5e+300", "inf", "nan").
  static std::string Text(double value);
  /// The value of a whole text in that form; nothing when it is not one.
  static std::optional<double> Parse(std::string_view text);

 private:
  void LoadText();

  Engine::PreferenceStore* _store;
  std::string _key;
  double _valueCached = 0.0;
};

}  // namespace Modules::Saves
