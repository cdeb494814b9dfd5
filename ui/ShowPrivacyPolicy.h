// ShowPrivacyPolicy: the start-up step that holds the loading sequence until the player has accepted
// the privacy policy. Init shows the consent window (`_privacyPolicy`) unless consent is stored; Do
// ends one frame after consent is stored (at once, one frame later, when it already was). The window
// hides itself through its own scene wiring.
#pragma once

#include "core/ISequence.h"
#include "platform/scene/SceneNode.h"

namespace Vexalo {

class ShowPrivacyPolicy final : public ISequence {
 public:
  ShowPrivacyPolicy() = default;
  explicit ShowPrivacyPolicy(Engine::Ref<Engine::SceneNode> privacyPolicy) : _privacyPolicy(privacyPolicy) {}

  /// Activates the consent window when the stored consent (Saves::PrivacyPolicy) is not 1.
  void Init() override;
  /// Waits, checking once per frame, until the stored consent is 1; yields one frame first when
  /// it already is.
  Engine::Routine Do() override;

 private:
  friend struct DeviceTypes;  // registers the editor-set fields with the content registry
  Engine::Ref<Engine::SceneNode> _privacyPolicy;
};

}  // namespace Vexalo
