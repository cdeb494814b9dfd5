// RegisterSoundTypes: makes the sound and vibration types (and the engine's audio sources, clips and
// haptic types they use) readable from content files.
#pragma once

namespace Engine {
class Registry;
}

namespace Vexalo {

void RegisterSoundTypes(Engine::Registry& registry);

}  // namespace Vexalo
