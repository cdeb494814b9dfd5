/*
 * Holds start-up until the stored consent value is 1: Init shows the window, Do waits, and the
 * accept button writes the value that Do polls.
 */
#include "persistence/Saves.h"
#include "platform/scene/World.h"
#include "platform/services/AdMediation.h"
#include "ui/AcceptPrivacyPolicyButton.h"
#include "ui/ShowPrivacyPolicy.h"

namespace Vexalo {

namespace {
bool ConsentStored() { return Saves::PrivacyPolicy().Value() == 1; }
}  // namespace

void ShowPrivacyPolicy::Init() {
  if (!ConsentStored() && _privacyPolicy) _privacyPolicy->SetActive(true);
}

Engine::Routine ShowPrivacyPolicy::Do() {
  if (ConsentStored()) {
    // Takes one frame even when consent is already stored.
    co_await Engine::NextFrame();
    co_return;
  }
  co_await Engine::WaitUntil(ConsentStored);
}

}  // namespace Vexalo

namespace DefaultTemplate {

void AcceptPrivacyPolicyButton::OnClick() {
  // The ad service is told before the value is stored, so it knows of the consent when the wait
  // ends.
  if (auto* service = GetWorld().GetSystem<Engine::AdMediationService>()) service->SetConsent(true);
  Vexalo::Saves::PrivacyPolicy().SetValue(1);
}

}  // namespace DefaultTemplate
