/*
 * Handles the rate panel's two buttons, which both end by stepping back on the panel stack; with
 * no stack registered that step does nothing, and the store link still opens.
 */
#include "ui/RateUsComponent.h"

#include "platform/scene/World.h"
#include "platform/services/UrlOpener.h"
#include "ui/UI.h"

namespace Modules::RateUs {

namespace {
void BackToPanelBelow() {
  if (UI::UI* stack = UI::UI::Instance()) stack->Back();
}
}  // namespace

void RateUsComponent::OnEnable() {
  if (_window) _window->SetActive(true);
}

void RateUsComponent::OnClickRateUs() {
  Engine::UrlOpener::Of(GetWorld()).Open(_googlePlayUrl);
  BackToPanelBelow();
}

void RateUsComponent::OnClickClose() { BackToPanelBelow(); }

}  // namespace Modules::RateUs
