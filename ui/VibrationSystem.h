// VibrationSystem: plays the haptic effect that a sound event has (its first VibrationInfo), when the
// player's vibration switch (Saves::VibrationSetting) is on. One is registered per game (Instance);
// a second one destroys its own node.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"
#include "ui/VibrationInfo.h"

#include <vector>

namespace Vexalo {

class VibrationSystem final : public Engine::Component {
 public:
  /// The registered vibration system, or null.
  static VibrationSystem* Instance() { return _instance.Get(); }

  /// With vibration enabled, plays the haptic of the first _vibrations entry for `event` through the
  /// world's haptics; nothing when no entry matches.
  void PlayVibration(SoundEvent event);
  /// True when the stored vibration switch is 1.
  bool IsVibrationEnabled() const;

  /// Sets the editor field from code (scenes built by code and tests).
  void Configure(std::vector<VibrationInfo> vibrations) { _vibrations = std::move(vibrations); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend struct SoundTypes;  // registers the editor-set fields with the content registry
  static inline Engine::SingleInstance<VibrationSystem> _instance;
  std::vector<VibrationInfo> _vibrations;
};

}  // namespace Vexalo
