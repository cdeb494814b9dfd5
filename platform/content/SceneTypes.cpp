/*
 * Adds SceneNode to a registry, with SetActive as its method.
 */
#include "platform/content/SceneTypes.h"

#include "platform/content/Registry.h"

namespace Engine {

void RegisterSceneTypes(Registry& registry) { registry.Node().Method("SetActive", &SceneNode::SetActive); }

}  // namespace Engine
