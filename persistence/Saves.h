// Saves: the registry of the game's preferences, one wrapper per key, so that every part of the game
// reads and writes these values through the same objects.
//
// Saves is a static registry. Start-up attaches it to the preference store (Vexalo::Persistence does
// this); the wrappers are then created together, in the order of the accessors below, the first time
// any member of Saves is used, and live until Detach. Using Saves while it is detached throws
// std::logic_error. Main thread only.
#pragma once

#include "persistence/PrefsNumber.h"
#include "persistence/PrefsString.h"
#include "platform/storage/PreferenceStore.h"

#include <string_view>

namespace Vexalo {

class Saves {
 public:
  static constexpr std::string_view PrivacyPolicyKey = "PrivacyPolicy";
  static constexpr std::string_view SoundSettingKey = "SoundSetting";
  static constexpr std::string_view VibrationSettingKey = "VibrationSetting";
  static constexpr std::string_view SoftCurrencyKey = "SoftCurrency";
  static constexpr std::string_view HardCurrencyKey = "HardCurrency";
  static constexpr std::string_view LevelCompleteKey = "Level";
  static constexpr std::string_view ChestKey = "ChestKeys";
  static constexpr std::string_view ApplicationVersionKey = "CurrentApplicationVersion";
  static constexpr std::string_view ForceRewardedAdsKey = "ForceRewardedAds";
  static constexpr std::string_view HammerKey = "Hammer";
  static constexpr std::string_view LocationKey = "Location";
  /// The store integer that IsFirstApplicationStart sets.
  static constexpr std::string_view FirstApplicationStartKey = "FirstApplicationStart";

  /// Binds the registry to `store`, which must outlive the binding. Wrappers made for an earlier
  /// store are dropped (with their listeners).
  static void Attach(Engine::PreferenceStore& store);
  /// Drops the wrappers and unbinds the registry.
  static void Detach();

  /// 1 once the player has accepted the privacy policy; 0 when absent.
  static Modules::Saves::PrefsInt& PrivacyPolicy();
  /// The sound switch: 1 on, 0 off; 1 when absent.
  static Modules::Saves::PrefsInt& SoundSetting();
  /// The vibration switch: 1 on, 0 off; 1 when absent.
  static Modules::Saves::PrefsInt& VibrationSetting();
  /// The coin balance; 0 when absent.
  static Modules::Saves::PrefsInt& SoftCurrency();
  /// Not used by the game; 0 when absent.
  static Modules::Saves::PrefsInt& HardCurrency();
  /// The number of completed levels, which is also the zero-based index of the next level; 0 when absent.
  static Modules::Saves::PrefsInt& LevelComplete();
  /// Not used by the game; 0 when absent.
  static Modules::Saves::PrefsInt& ChestKeys();
  /// Not used by the game; empty text when absent.
  static Modules::Saves::PrefsString& ApplicationVersion();
  /// Development switch for the advertising adapter; nothing writes it; 0 when absent.
  static Modules::Saves::PrefsInt& ForceRewardedAds();
  /// The hammer balance; 0 when absent.
  static Modules::Saves::PrefsInt& Hammer();
  /// The id of the current location; empty text when absent.
  static Modules::Saves::PrefsString& Location();

  /// True exactly once per installation: when the store has no FirstApplicationStart key, sets it
  /// to 1 (without a flush of its own: the next flush writes it, at the latest when the store
  /// closes) and returns true; afterwards, and in later runs, false.
  static bool IsFirstApplicationStart();

  /// Opens a batch on the attached store: every change until it ends reaches the file in one durable
  /// write, so a crash keeps all of one player action or none of it. Keep it for the whole action:
  ///
  ///   const auto batch = Saves::Batch();
  [[nodiscard]] static Engine::PreferenceStore::Batch Batch();

 private:
  struct Registry;
  struct Binding;
  static Binding& TheBinding();
  static Registry& Get();
};

}  // namespace Vexalo
