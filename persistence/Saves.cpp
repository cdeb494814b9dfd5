/*
 * Builds the preference wrappers lazily and hands out references to them. Attach only records the
 * store; the first accessor call reaches Get, which constructs the whole Registry, and later calls
 * reuse it. Attach and Detach both destroy that Registry, so a reference taken from an accessor
 * must not be kept across either call.
 */
#include "persistence/Saves.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Vexalo {

using Modules::Saves::PrefsInt;
using Modules::Saves::PrefsString;

/// Every wrapper, created together in this order.
struct Saves::Registry {
  // Constructing a wrapper can write to the store. With no keys present, SoundSetting moves from 0
  // to its default 1 and is stored and flushed, while SoftCurrency stays at 0 and adds no key.
  explicit Registry(Engine::PreferenceStore& store)
      : Store(store),
        PrivacyPolicy(store, std::string(PrivacyPolicyKey)),
        SoundSetting(store, std::string(SoundSettingKey), 1),
        VibrationSetting(store, std::string(VibrationSettingKey), 1),
        SoftCurrency(store, std::string(SoftCurrencyKey), 0),
        HardCurrency(store, std::string(HardCurrencyKey), 0),
        LevelComplete(store, std::string(LevelCompleteKey), 0),
        ChestKeys(store, std::string(ChestKey), 0),
        ApplicationVersion(store, std::string(ApplicationVersionKey)),
        ForceRewardedAds(store, std::string(ForceRewardedAdsKey), 0),
        Hammer(store, std::string(HammerKey), 0),
        Location(store, std::string(LocationKey)) {}

  // Members are initialised in declaration order, whatever the constructor's list says, so keep
  // the two in step.
  Engine::PreferenceStore& Store;
  PrefsInt PrivacyPolicy;
  PrefsInt SoundSetting;
  PrefsInt VibrationSetting;
  PrefsInt SoftCurrency;
  PrefsInt HardCurrency;
  PrefsInt LevelComplete;
  PrefsInt ChestKeys;
  PrefsString ApplicationVersion;
  PrefsInt ForceRewardedAds;
  PrefsInt Hammer;
  PrefsString Location;
};

/// The store the registry is attached to, and the wrappers once made.
struct Saves::Binding {
  Engine::PreferenceStore* Store = nullptr;
  std::unique_ptr<Registry> Wrappers;
};

Saves::Binding& Saves::TheBinding() {
  static Binding binding;
  return binding;
}

void Saves::Attach(Engine::PreferenceStore& store) {
  Binding& binding = TheBinding();
  // Without this reset Get would go on returning wrappers that point at the earlier store.
  binding.Wrappers.reset();
  binding.Store = &store;
}

void Saves::Detach() {
  Binding& binding = TheBinding();
  binding.Wrappers.reset();
  binding.Store = nullptr;
}

Saves::Registry& Saves::Get() {
  Binding& binding = TheBinding();
  if (!binding.Wrappers) {
    if (binding.Store == nullptr) throw std::logic_error("Saves is used before Saves::Attach");
    // If a constructor throws, Wrappers stays empty and the next call tries again.
    binding.Wrappers = std::make_unique<Registry>(*binding.Store);
  }
  return *binding.Wrappers;
}

PrefsInt& Saves::PrivacyPolicy() { return Get().PrivacyPolicy; }
PrefsInt& Saves::SoundSetting() { return Get().SoundSetting; }
PrefsInt& Saves::VibrationSetting() { return Get().VibrationSetting; }
PrefsInt& Saves::SoftCurrency() { return Get().SoftCurrency; }
PrefsInt& Saves::HardCurrency() { return Get().HardCurrency; }
PrefsInt& Saves::LevelComplete() { return Get().LevelComplete; }
PrefsInt& Saves::ChestKeys() { return Get().ChestKeys; }
PrefsString& Saves::ApplicationVersion() { return Get().ApplicationVersion; }
PrefsInt& Saves::ForceRewardedAds() { return Get().ForceRewardedAds; }
PrefsInt& Saves::Hammer() { return Get().Hammer; }
PrefsString& Saves::Location() { return Get().Location; }

// Get runs first, so any write-backs from creating the wrappers happen before the batch opens.
Engine::PreferenceStore::Batch Saves::Batch() { return Engine::PreferenceStore::Batch(Get().Store); }

bool Saves::IsFirstApplicationStart() {
  Engine::PreferenceStore& store = Get().Store;
  // The key's presence is what counts, not its value; no wrapper uses this key, so building the
  // Registry cannot create it.
  if (store.HasKey(FirstApplicationStartKey)) return false;
  store.SetInt(FirstApplicationStartKey, 1);
  return true;
}

}  // namespace Vexalo
