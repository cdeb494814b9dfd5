/*
 * Fills a pop-up from typed data items and trades a rewarded video for the action it was handed.
 * SetData must come before WatchRewardedVideo, which copies the action at the click.
 */
#include "core/OutOfCoinsComponent.h"

#include "core/Coins.h"
#include "core/PanelData.h"
#include "core/PopUp.h"
#include "platform/scene/World.h"
#include "platform/services/Localization.h"
#include "ui/TextFormat.h"

#include <functional>
#include <string>

namespace Vexalo {

void OutOfCoinsComponent::SetData(const Modules::UI::IDataProvider& data) {
  // An item the data lacks leaves the earlier value in place.
  if (const auto* callback = FindPanelData<std::function<void()>>(data)) _callback = *callback;
  if (const auto* question = FindPanelData<std::string>(data))
    if (_infoText) _infoText->SetText(*question);
  if (const auto* price = FindPanelData<std::int32_t>(data))
    if (_reasonText)
      _reasonText->SetText(Modules::UI::FillPlaces(_reasonKey.Text(GetWorld().GetSystem<Engine::Localization>()),
                                                   {std::to_string(*price), std::to_string(Coins::Balance())}));
}

void OutOfCoinsComponent::WatchRewardedVideo() {
  // Ignores a press while the pop-up is already closing.
  if (PopUp::Closing(*this)) return;
  // As with NeedMoreCoinsComponent's coins, the action travels with the reward step rather than with
  // the pop-up.
  PopUp::ShowRewardedVideo(
      [action = _callback, panel = Engine::Ref<OutOfCoinsComponent>(this)] {
        // Calling an empty std::function throws, hence the test.
        if (action) action();
        if (panel) panel->ClosePanel();
      },
      AdPlacement::NeedMoreCoins);
}

void OutOfCoinsComponent::ClosePanel() { PopUp::Close(*this); }

}  // namespace Vexalo
