// RegisterServicesTypes: makes the advertising and analytics components readable from content.
#pragma once

namespace Engine {
class Registry;
}

namespace Vexalo {

void RegisterServicesTypes(Engine::Registry& registry);

}  // namespace Vexalo
