// LevelScene: the input tests' small level (tests/input/InputLevel.h) with the level scripts, the
// graph runtime and the UI types registered, so the level components get their editor-set fields
// through the content registry as in the game.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/graph/GraphTypes.h"
#include "platform/ui/UiTypes.h"
#include "tests/input/InputLevel.h"

namespace LevelsTesting {

using Engine::Vector2;
using Engine::Vector3;
using InputTesting::Journal;
using InputTesting::Near;
using InputTesting::ScreenAt;

class LevelScene : public InputTesting::InputLevel {
 public:
  LevelScene() {
    Engine::RegisterUiTypes(Types);
    Vexalo::RegisterLevelsTypes(Types);
    Engine::RegisterGraphTypes(Types);
  }

  /// The position of a node under Full (its world position).
  static Vector2 Where(const Engine::SceneNode& node) { return At(node); }
  /// Drags `node` by its middle so that it ends at the world point `to`, and runs a frame. The drag
  /// begins a little beside the press (past the drag threshold), where the finger's offset from the
  /// object is taken, and the finger ends that far beside `to`.
  void DragTo(const Engine::SceneNode& node, Vector2 to) {
    const Vector2 from = Where(node);
    const Vector2 aside{30, 0};
    Driver.Drag({ScreenAt(from), ScreenAt(from + aside), ScreenAt((from + to) / 2.0f + aside), ScreenAt(to + aside)});
    World.Frames(1);
  }
};

}  // namespace LevelsTesting
