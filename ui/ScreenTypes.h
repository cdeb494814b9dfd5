// RegisterScreenTypes: makes the panel framework's components readable from content.
#pragma once

namespace Engine {
class Registry;
}

namespace Modules::UI {

void RegisterScreenTypes(Engine::Registry& registry);

}  // namespace Modules::UI
