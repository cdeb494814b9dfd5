// RegisterSceneTypes: the scene layer's own entries in the content registry.
#pragma once

namespace Engine {

class Registry;

/// Registers "SceneNode" with its content-callable methods (SetActive), so content event lists can
/// switch nodes on and off.
void RegisterSceneTypes(Registry& registry);

}  // namespace Engine
