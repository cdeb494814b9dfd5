// PrefsString: a text preference that keeps its value in memory, writes every change through to the
// preference store at once and tells listeners about it.
#pragma once

#include "platform/scene/Event.h"
#include "platform/storage/PreferenceStore.h"

#include <optional>
#include <string>

namespace Modules::Saves {

/// One text preference under a fixed key of a preference store, which must outlive it.
///
/// Reads are served from memory. Setting a text equal to the current one (compared byte for byte)
/// does nothing; any other text is stored under the key, the store is flushed, and then OnChanged
/// is raised with the new text.
///
/// Construction loads the stored text (empty text when the key is absent) through the setter,
/// starting from no text at all, which no text equals: so the value is always written back and
/// flushed, and an absent key becomes a key holding the empty text.
class PrefsString {
 public:
  PrefsString(Engine::PreferenceStore& store, std::string key);

  /// The current text.
  const std::string& Value() const { return *_valueCached; }
  /// Sets the text (see above).
  void SetValue(std::string value);
  /// The store key.
  const std::string& Key() const { return _key; }

  /// Raised with the new text after each effective change, once the store has been flushed.
  Engine::Event<const std::string&> OnChanged;

 private:
  Engine::PreferenceStore* _store;
  std::string _key;
  std::optional<std::string> _valueCached;  // no text only until the constructor has loaded one
};

}  // namespace Modules::Saves
