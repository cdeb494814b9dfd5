/*
 * Keeps a double as text in the preference store: both constructors and every later change go
 * through SetValue, so memory, store and listeners are updated in one place.
 */
#include "persistence/PrefsDouble.h"

#include "platform/scene/FloatChars.h"

#include <charconv>
#include <system_error>

namespace Modules::Saves {

PrefsDouble::PrefsDouble(Engine::PreferenceStore& store, std::string key) : _store(&store), _key(std::move(key)) {
  LoadText();
}

PrefsDouble::PrefsDouble(Engine::PreferenceStore& store, std::string key, double valueIfNone)
    : _store(&store), _key(std::move(key)) {
  if (_store->HasKey(_key))
    LoadText();
  else
    SetValue(valueIfNone);
}

void PrefsDouble::LoadText() {
  if (const auto value = Parse(_store->GetString(_key))) SetValue(*value);
}

void PrefsDouble::SetValue(double value) {
  // The cache changes first, so a listener reading Value() sees the new number; a listener that
  // sets this same preference re-enters here, with no equality check to stop it.
  _valueCached = value;
  _store->SetString(_key, Text(value));
  _store->Flush();
  OnChanged.Raise(value);
}

std::string PrefsDouble::Text(double value) {
  char buffer[32];
  const auto result = Engine::ToChars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::optional<double> PrefsDouble::Parse(std::string_view text) {
  double value = 0.0;
  const auto result = Engine::FromChars(text.data(), text.data() + text.size(), value);
  // Requiring the end of the text rejects a numeric prefix: "1.5x" stops at 'x' and gives nothing.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Modules::Saves
