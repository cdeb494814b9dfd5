// EnableLocationButton: shows a button (the main menu's location button) only once the player has
// completed more than two levels: when enabled, the button is active exactly when the stored
// completed-level number (preference "Level") is above 2.
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class EnableLocationButton final : public Engine::Component {
 public:
  /// Levels a player must have completed before the button shows.
  static constexpr int LevelsBeforeButton = 3;

  /// Sets the editor field from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::SceneNode> button) { _button = button; }

 protected:
  void OnEnable() override;

 private:
  friend struct MapTypes;
  Engine::Ref<Engine::SceneNode> _button;
};

}  // namespace Vexalo
