// RewardCoinsButton: the level-win screen's offer of extra coins for a rewarded video. Its caption
// reads "+N <coin icon>" (N = GameSettings.WinLevelRewardedAmount); a click asks for a rewarded video
// (placement LevelWin) and, only when the video grants its reward, adds N coins and shows the coin
// effect. The button stays: each further click asks for another video and may earn again.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

#include <string>

namespace Vexalo {

class RewardCoinsButton final : public Engine::Component {
 public:
  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::TextLabel> getText, Engine::Ref<Engine::SceneNode> coinsFx) {
    _getText = getText;
    _coinsFx = coinsFx;
  }

  /// The caption for `amount`: "+", the amount, a blank and the coin sprite tag.
  static std::string Caption(std::int32_t amount);

  /// Bound to the button's click: hides the coin effect and asks for the video.
  void OnClick();

 protected:
  void OnEnable() override;

 private:
  friend struct CoreTypes;
  Engine::Ref<Engine::TextLabel> _getText;
  Engine::Ref<Engine::SceneNode> _coinsFx;
};

}  // namespace Vexalo
