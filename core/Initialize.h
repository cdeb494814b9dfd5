// Initialize: brings the game up from the game scene. Its start-up routine (from Start), in order:
//   1. GameSystem::Init with the game settings (_settings);
//   2. subscribes RemoteConfigsUpdate to the game-analytics service's remote-configuration notice;
//   3. initialises the game-analytics service (which reads the remote configuration, if any);
//   4. waits, checking once per frame, until the player has accepted the privacy policy
//      (Saves::PrivacyPolicy above 0) — indefinitely if they never do;
//   5. initialises the sound system;
//   6. asks the advertising adapter to load the banner.
// The loading sequence (LoadingSequence) runs beside it and holds on its own consent step.
//
// RemoteConfigsUpdate applies the remote values "interstitial" (the interstitial timer) and
// "level_ads" (the level from which adverts show) to the advertising adapter. Each starts from the
// settings asset's value, which is never written; a value that is not a 32-bit whole number leaves
// the adapter as it is.
#pragma once

#include "core/GameSettings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Vexalo {

class Initialize final : public Engine::Component {
 public:
  /// Sets the editor field from code (scenes built by code and tests); call before Start.
  void Configure(std::shared_ptr<const GameSettings> settings) { _settings = std::move(settings); }

  /// Applies the remote configuration values (see the top of this file).
  void RemoteConfigsUpdate();

  /// A whole number in the 32-bit range, with optional blanks around it and an optional sign (the
  /// way the remote values are written); nothing for any other text.
  static std::optional<std::int32_t> ParseInt32(std::string_view text);

 protected:
  void Start() override;

 private:
  friend struct CoreTypes;  // registers the editor-set fields with the content registry
  Engine::Routine StartUp();

  std::shared_ptr<const GameSettings> _settings;
};

}  // namespace Vexalo
