/*
 * Records consent in two places: the ad-mediation service, if the world has one, and the save, in
 * either case.
 */
#include "ui/AcceptPrivacyPolicyButton.h"

#include "persistence/Saves.h"
#include "platform/scene/World.h"
#include "platform/services/AdMediation.h"

namespace DefaultTemplate {

void AcceptPrivacyPolicyButton::OnClick() {
  if (auto* service = GetWorld().GetSystem<Engine::AdMediationService>()) service->SetConsent(true);
  Vexalo::Saves::PrivacyPolicy().SetValue(1);
}

}  // namespace DefaultTemplate
