// RegisterGameScreenTypes: makes the game screen's components (buttons, coin counter, the
// controller and its pop-ups) readable from content, with their editor-set fields and the
// operations content binds to buttons.
#pragma once

namespace Engine {
class Registry;
}

namespace Vexalo {

void RegisterGameScreenTypes(Engine::Registry& registry);

}  // namespace Vexalo
