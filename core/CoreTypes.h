// RegisterCoreTypes: makes the game core's components, settings assets, loading steps and the game
// screen's types readable from content. Each game folder registers its own types this way; app/
// calls them all in order (app/GameTypes.h).
#pragma once

namespace Engine {
class Registry;
}

namespace Vexalo {

void RegisterCoreTypes(Engine::Registry& registry);

}  // namespace Vexalo
