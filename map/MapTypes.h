// RegisterMapTypes: makes the map's content readable: the location assets with the stage rules the
// content checker holds them to, and the map's components. app/GameTypes calls it in the game's order.
#pragma once

namespace Engine {
class Registry;
}

namespace Vexalo {

void RegisterMapTypes(Engine::Registry& registry);

}  // namespace Vexalo
