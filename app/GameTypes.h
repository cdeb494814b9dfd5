// RegisterGameTypes: every type the game's content may name, registered folder by folder in the one
// order the game uses: the engine layer's first, then ui/, core/, services/, map/, input/, logic/, levels/
// and last the logic's graph tasks. Each folder owns its registration function; this is the only
// place that knows them all. Tests that load game scenes call it too, so they read content exactly
// as the game does.
#pragma once

namespace Engine {
class Registry;
}

namespace Vexalo {

/// Registers the engine layer's types and every game folder's, in order.
void RegisterGameTypes(Engine::Registry& registry);

}  // namespace Vexalo
