/*
 * Places a progress bar mark and fires its animator triggers; with an empty reference the matching
 * calls do nothing.
 */
#include "map/HammerComponent.h"

namespace Vexalo {

void HammerComponent::SetPosition(Engine::Vector3 position) {
  if (Engine::UiRect* rect = _rect.Get()) rect->SetLocalPosition(position);
}

void HammerComponent::SetTrigger(std::string_view trigger) {
  if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

void HammerComponent::SetHammerOn() { SetTrigger(HammerOnTrigger); }

void HammerComponent::SetCompleted() {
  const Engine::Animator* animator = _animator.Get();
  // The choice depends on the state at the moment of the call, so a mark must still be in
  // HammerOnState to play Build.
  SetTrigger(animator != nullptr && animator->CurrentStateName(0) == HammerOnState ? BuildTrigger : CompletedTrigger);
}

}  // namespace Vexalo
