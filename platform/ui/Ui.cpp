/*
 * Registers a hook that gives each new node a UiRect as its layout component, then returns the
 * existing or added Screen.
 */
#include "platform/ui/Ui.h"

#include "platform/scene/World.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiRect.h"

namespace Engine {

Screen& InstallUi(World& world) {
  world.SetNodeInitializer([](SceneNode& node) {
    UiRect& rect = node.AddComponent<UiRect>();
    node.SetLayoutComponent(&rect);
  });
  if (Screen* screen = world.GetSystem<Screen>()) return *screen;
  return world.AddSystem<Screen>();
}

}  // namespace Engine
