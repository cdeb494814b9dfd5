/*
 * Fills the registry it is given by calling the registration function of each module in a fixed
 * order; it keeps no state of its own.
 */
#include "app/GameTypes.h"

#include "core/CoreTypes.h"
#include "input/InputTypes.h"
#include "levels/LevelsTypes.h"
#include "logic/GraphTasks.h"
#include "logic/LogicTypes.h"
#include "map/MapTypes.h"
#include "platform/content/SceneTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/services/ServiceTypes.h"
#include "platform/ui/UiTypes.h"
#include "services/ServicesTypes.h"
#include "ui/DeviceTypes.h"
#include "ui/ScreenTypes.h"
#include "ui/SoundTypes.h"

namespace Vexalo {

// GameSession calls this before it builds its ContentLibrary on the registry, and PanelIdNames
// calls it on a registry of its own, so a registration added here reaches both.
void RegisterGameTypes(Engine::Registry& registry) {
  Engine::RegisterSceneTypes(registry);
  Engine::RegisterUiTypes(registry);
  Engine::RegisterPhysicsTypes(registry);
  Engine::RegisterServiceTypes(registry);
  Modules::UI::RegisterScreenTypes(registry);
  RegisterSoundTypes(registry);
  RegisterDeviceTypes(registry);
  RegisterCoreTypes(registry);
  RegisterServicesTypes(registry);
  RegisterMapTypes(registry);
  RegisterInputTypes(registry);
  RegisterLogicTypes(registry);
  RegisterLevelsTypes(registry);
  RegisterGraphTasks(registry);
}

}  // namespace Vexalo
