// OutOfCoinsComponent: the out-of-coins pop-up (PanelId::OutOfCoins). When the balance does not cover
// a tip or a skip, the game screen offers the action itself for a rewarded video here. Data: the
// action to run after the video (std::function<void()>), the question to show (std::string) and the
// price the balance fell short of (std::int32_t). `_reasonText` says why the pop-up appears: the
// translation of `_reasonKey` with the price for {0} and the balance for {1}.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Localization.h"
#include "platform/ui/TextLabel.h"
#include "ui/PanelInterfaces.h"

#include <functional>

namespace Vexalo {

class OutOfCoinsComponent final : public Engine::Component, public Modules::UI::IDataConsumer {
 public:
  /// Takes the first action item, writes the first text item into the question label and, when
  /// the data has a price, the reason into its label.
  void SetData(const Modules::UI::IDataProvider& data) override;

  /// Bound to the watch button: asks for a rewarded video (placement NeedMoreCoins). Its reward step
  /// runs the action, even if the pop-up was closed in the meantime, and closes the pop-up if it is
  /// still open. A video that is not available or that ends without reward changes nothing.
  void WatchRewardedVideo();
  /// Bound to the close button: destroys the pop-up's node.
  void ClosePanel();

  void Configure(Engine::Ref<Engine::TextLabel> infoText) { _infoText = infoText; }

 private:
  friend struct GameScreenTypes;  // registers the editor-set fields with the content registry
  Engine::Ref<Engine::TextLabel> _infoText;
  Engine::Ref<Engine::TextLabel> _reasonText;
  Engine::LocalizedText _reasonKey;
  std::function<void()> _callback;
};

}  // namespace Vexalo
