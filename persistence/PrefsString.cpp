/*
 * Loads a text through the same setter that later changes use, so storing, flushing and notifying
 * happen in one place.
 */
#include "persistence/PrefsString.h"

namespace Modules::Saves {

PrefsString::PrefsString(Engine::PreferenceStore& store, std::string key) : _store(&store), _key(std::move(key)) {
  SetValue(_store->GetString(_key));
}

void PrefsString::SetValue(std::string value) {
  // Compared before the move below empties value of its text.
  const bool unchanged = _valueCached == value;
  _valueCached = std::move(value);
  if (unchanged) return;
  _store->SetString(_key, *_valueCached);
  _store->Flush();
  OnChanged.Raise(*_valueCached);
}

}  // namespace Modules::Saves
