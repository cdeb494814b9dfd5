/*
 * Finds an event by name on a component and latches its first raise for OnCheck to poll.
 */
#include "logic/InputEventCondition.h"

#include "input/InputTypes.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneNode.h"

namespace Vexalo {

std::string InputEventCondition::Description() const {
  return Engine::Describe("{0} raised {1}", Target.Display(), EventName);
}

void InputEventCondition::OnEnable() {
  // Dropping the old connection first means that each early return below leaves the condition
  // unsubscribed with a clear latch.
  _subscription.Disconnect();
  _triggered = false;
  Engine::Component* component = Read(Target).Get();
  // A missing target is passed over without a log entry, unlike an unknown event name.
  if (component == nullptr) return;
  Engine::Event<>* event = FindInputEvent(*component, EventName);
  if (event == nullptr) {
    Engine::Log::Error("InputEventCondition: \"{}\" has no input event \"{}\"", component->Node().Path(), EventName);
    return;
  }
  _subscription = event->Add(this, &InputEventCondition::Raised);
}

void InputEventCondition::OnDisable() {
  _subscription.Disconnect();
  _triggered = false;
}

void InputEventCondition::Raised() {
  _triggered = true;
  _subscription.Disconnect();
}

bool InputEventCondition::OnCheck() { return _triggered; }

}  // namespace Vexalo
