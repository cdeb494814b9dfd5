// RegisterLevelsTypes: the level-specific components' entries in the content registry.
#pragma once

namespace Engine {
class Registry;
}

namespace Vexalo {

/// Registers every component of the levels folder.
void RegisterLevelsTypes(Engine::Registry& registry);

}  // namespace Vexalo
