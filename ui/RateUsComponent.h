// RateUsComponent: the rate-us panel (PanelId::RateUs). Enabling it shows its window; the rate button
// opens the game's store page and returns to the panel below, the close button only returns. Nothing
// remembers that the player has rated, so the panel may open again.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

#include <string>

namespace Vexalo {
struct DeviceTypes;
}

namespace Modules::RateUs {

class RateUsComponent final : public Engine::Component {
 public:
  /// Bound to the rate button: opens `_googlePlayUrl` with the world's URL opener, then Back on the
  /// panel stack.
  void OnClickRateUs();
  /// Bound to the close button: Back on the panel stack.
  void OnClickClose();

  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::SceneNode> window, std::string googlePlayUrl) {
    _window = window;
    _googlePlayUrl = std::move(googlePlayUrl);
  }

 protected:
  void OnEnable() override;

 private:
  friend struct Vexalo::DeviceTypes;  // registers the editor-set fields with the content registry
  Engine::Ref<Engine::SceneNode> _window;
  std::string _googlePlayUrl;
};

}  // namespace Modules::RateUs
