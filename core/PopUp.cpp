/*
 * Gives pop-ups one way to request a rewarded video and one shared closing state, the node's
 * pending destruction, so no separate flag is kept.
 */
#include "core/PopUp.h"

#include "core/GameSystem.h"
#include "services/AdvertisingAdapter.h"
#include "ui/PanelTransition.h"

namespace Vexalo::PopUp {

void ShowRewardedVideo(std::function<void()> reward, AdPlacement placement) {
  // Without an adapter the reward is dropped uncalled, so callers must not depend on it running.
  if (AdvertisingAdapter* ads = GameSystem::Instance().AdvertisingAdapter())
    ads->ShowRewardedVideo(std::move(reward), placement);
}

void Close(Engine::Component& popUp) { Modules::UI::DestroyPopUp(popUp.Node()); }

bool Closing(const Engine::Component& popUp) { return popUp.Node().IsDestroyPending(); }

}  // namespace Vexalo::PopUp
