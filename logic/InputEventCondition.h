// InputEventCondition: a latching graph condition that holds once an input component has raised
// one of its parameterless events, named as the levels name them ("PointerUpDragEvent", "OnHover",
// "OnRelease", ...; see FindInputEvent in input/InputTypes.h).
//
// Enable clears the latch and subscribes to the event; the first raise sets the latch and
// unsubscribes, so it fires once per activation. Check returns the latch. Disable clears the latch
// and unsubscribes. A component without an event of that name gets an error in the log when the
// condition is enabled, and the condition never holds.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/scene/Component.h"
#include "platform/scene/Connection.h"

#include <string>

namespace Vexalo {

class InputEventCondition : public Engine::GraphCondition {
 public:
  Engine::GraphParam<Engine::Ref<Engine::Component>> Target;
  /// The event's name: part of the contract with the levels, so a fixed text.
  std::string EventName;

  /// "{0} raised {1}": Target, EventName.
  std::string Description() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool OnCheck() override;

 private:
  void Raised();

  bool _triggered = false;
  /// To the component's event (the parameter may be rebound meanwhile); dropped with the condition.
  Engine::Connection _subscription;
};

}  // namespace Vexalo
