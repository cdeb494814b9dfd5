// CoverLineComponent: marks the node of a line drawn into a solid falling object
// (SwipePhysicsLineRendererDrawer), so a ray that hits one of its colliders can tell a drawn line
// from the rest of the level (DrawPhysicsLineController::CheckRaycast).
#pragma once

#include "platform/scene/Component.h"

class CoverLineComponent : public Engine::Component {};
