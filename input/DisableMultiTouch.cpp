/*
 * Switches the world's shared multi-touch setting with the component's enabled state; without an
 * Input it does nothing.
 */
#include "input/DisableMultiTouch.h"

#include "platform/input/Input.h"
#include "platform/scene/World.h"

void DisableMultiTouch::OnEnable() {
  if (Engine::Input* input = Engine::Input::Of(GetWorld())) input->SetMultiTouchEnabled(false);
}

void DisableMultiTouch::OnDisable() {
  if (Engine::Input* input = Engine::Input::Of(GetWorld())) input->SetMultiTouchEnabled(true);
}
