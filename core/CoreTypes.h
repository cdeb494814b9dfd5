// RegisterCoreTypes: makes the game core's components and settings assets readable from content;
// RegisterGameTypes: everything the game's content may name, in one call.
#pragma once

namespace Engine {
class Registry;
}

namespace Vexalo {

void RegisterCoreTypes(Engine::Registry& registry);

/// Every type content may name: the engine layer's and every game folder's.
void RegisterGameTypes(Engine::Registry& registry);

}  // namespace Vexalo
