// RegisterGraphTasks: the level-logic graph tasks and markers in the content registry, with the
// engine's graph owner.
#pragma once

namespace Engine {
class Registry;
}

namespace Vexalo {

/// Registers GraphOwner, the markers (IsReadyComponent, IdComponent, RectTransformObject) and every
/// condition and action of the logic folder.
void RegisterGraphTasks(Engine::Registry& registry);

}  // namespace Vexalo
