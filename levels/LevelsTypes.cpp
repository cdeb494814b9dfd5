/*
 * Binds TapToWin and its click method to the names used in content.
 */
#include "levels/LevelsTypes.h"

#include "levels/TapToWin.h"
#include "platform/content/Registry.h"

namespace Vexalo {

void RegisterLevelsTypes(Engine::Registry& registry) {
  registry.Component<TapToWin>("TapToWin").Method("OnClick", &TapToWin::OnClick);
}

}  // namespace Vexalo
