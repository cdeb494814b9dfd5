// RegisterLogicTypes: the level-logic components' entries in the content registry.
#pragma once

namespace Engine {
class Registry;
}

namespace Vexalo {

/// Registers every component of the logic folder.
void RegisterLogicTypes(Engine::Registry& registry);

}  // namespace Vexalo
