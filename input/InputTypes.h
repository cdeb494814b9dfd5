// RegisterInputTypes: the level input components' entries in the content registry (their editor-set
// fields and content-callable methods), and the lookup of their parameterless events by name, which
// the level graphs' event conditions use.
#pragma once

#include "platform/scene/Event.h"

#include <string_view>

namespace Engine {
class Component;
class Registry;
}  // namespace Engine

namespace Vexalo {

/// Registers every component of the input folder.
void RegisterInputTypes(Engine::Registry& registry);

/// The parameterless event named `name` ("BeginDragEvent", "PointerUpDragEvent", "OnHover", ...) of
/// an input component, or null when the component has no such event. These names are part of the
/// contract with the authored levels.
Engine::Event<>* FindInputEvent(Engine::Component& component, std::string_view name);

}  // namespace Vexalo
