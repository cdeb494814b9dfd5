/*
 * Keeps a number in memory in step with its stored copy: one setter serves loading, assigning and
 * adding, and overloads pick the store's integer or float calls.
 */
#include "persistence/PrefsNumber.h"

namespace Modules::Saves {
namespace {

std::int32_t Load(const Engine::PreferenceStore& store, const std::string& key, std::int32_t valueIfNone) {
  return store.HasKey(key) ? store.GetInt(key) : valueIfNone;
}
float Load(const Engine::PreferenceStore& store, const std::string& key, float valueIfNone) {
  return store.HasKey(key) ? store.GetFloat(key) : valueIfNone;
}

void Store(Engine::PreferenceStore& store, const std::string& key, std::int32_t value) { store.SetInt(key, value); }
void Store(Engine::PreferenceStore& store, const std::string& key, float value) { store.SetFloat(key, value); }

std::int32_t Sum(std::int32_t a, std::int32_t b) {
  // Adding as unsigned makes overflow wrap, where signed overflow would be undefined: 2147483647 +
  // 1 gives -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
float Sum(float a, float b) { return a + b; }

}  // namespace

template <typename T>
PrefsNumber<T>::PrefsNumber(Engine::PreferenceStore& store, std::string key, T valueIfNone)
    : _store(&store), _key(std::move(key)) {
  SetValue(Load(store, _key, valueIfNone));
}

template <typename T>
void PrefsNumber<T>::SetValue(T value) {
  const T old = _valueCached;
  // The cache changes before the event is raised, so a listener that calls Value() already sees
  // the new number.
  _valueCached = value;
  if (value == old) return;
  Store(*_store, _key, value);
  _store->Flush();
  OnChanged.Raise(value);
}

template <typename T>
void PrefsNumber<T>::Add(T delta) {
  SetValue(Sum(_valueCached, delta));
}

// The member bodies are visible only here, so other files can link against these two types alone.
template class PrefsNumber<std::int32_t>;
template class PrefsNumber<float>;

}  // namespace Modules::Saves
