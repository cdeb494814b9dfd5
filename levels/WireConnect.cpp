/*
 * Mirrors presses into a graph variable: Start checks once that the bool exists, and both pointer
 * handlers go through Write, which does nothing unless that check passed.
 */
#include "levels/WireConnect.h"

#include "platform/scene/Log.h"

namespace Vexalo {

void WireConnect::Start() {
  const Engine::GraphOwner* owner = _blackboard.Get();
  _wiresVariable = owner != nullptr && owner->GetParameter<bool>(_wiresVariableKey).has_value();
  if (!_wiresVariable) Engine::Log::Error("WireConnect: the graph has no bool variable \"" + _wiresVariableKey + "\"");
}

void WireConnect::Write(bool pressed) {
  Engine::GraphOwner* owner = _blackboard.Get();
  // Start's result says nothing about the owner now, so it is tested again.
  if (_wiresVariable && owner != nullptr) owner->SetParameter<bool>(_wiresVariableKey, pressed);
}

void WireConnect::OnPointerDown(const Engine::PointerEvent&) { Write(true); }

void WireConnect::OnPointerUp(const Engine::PointerEvent&) { Write(false); }

}  // namespace Vexalo
