// InstallUi: puts the UI layer into a world: the Screen system, and a UiRect on every node the
// world creates from then on (as the node's layout component). Call it right after creating the
// world, before any node exists; the app and the tests do.
#pragma once

namespace Engine {

class Screen;
class World;

/// Adds the Screen (or keeps the one already there) and makes every new node get a UiRect. Returns
/// the world's screen.
Screen& InstallUi(World& world);

}  // namespace Engine
