// A whole level made from a content file: a picture, a target and a graph that waits for the drop and
// then completes the level. Played headless through the event system with synthetic touches.
#include "app/GameTypes.h"
#include "core/GameEvents.h"
#include "input/DragDropObject.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/graph/GraphOwner.h"
#include "platform/ui/UiRect.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace LogicTesting {
namespace {

using Engine::Vector2;

// The default 540 × 960 screen shows the 1080 × 1920 canvas at half scale, centred on the origin.
Vector2 ScreenAt(Vector2 world) { return {world.x * 0.5f + 270.0f, world.y * 0.5f + 480.0f}; }

constexpr const char* LevelFile = R"({"root": {"name": "Level",
  "components": [{"type": "GraphOwner", "_graph": {
    "variables": {"Picture": {"type": "DragDropObject", "value": "Canvas/Full/Apple"}},
    "states": [
      {"name": "Play",
       "transitions": [{"to": "Won", "conditions": [{"type": "DragDropCondition", "DragDropObject": {"var": "Picture"}}]}]},
      {"name": "Won", "actions": [{"type": "WaitDragging", "DragDropObject": {"var": "Picture"}}, {"type": "LevelComplete"}]}]}}],
  "children": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Full", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": [
        {"name": "Basket", "rect": {"anchoredPosition": [300, 500], "sizeDelta": [250, 250]},
         "components": [{"type": "DragDropRectTarget", "_rectTransform": "Canvas/Full/Basket"}]},
        {"name": "Apple", "rect": {"anchoredPosition": [0, -400], "sizeDelta": [150, 150]},
         "components": [{"type": "Image"},
                        {"type": "DragDropObject", "_fullScreenParent": "Canvas/Full",
                         "_rectTransform": "Canvas/Full/Apple", "_targets": ["Canvas/Full/Basket"]}]}]}]}]}})";

TEST(GraphLevel, ContentLevelIsWonByADragOntoTheTargetAndRaisesOnLevelWinOnce) {
  Engine::Testing::TestWorld world;
  Engine::Testing::InputDriver driver(world);
  Engine::Registry types;
  Vexalo::RegisterGameTypes(types);
  Engine::ContentLibrary library("", types);
  library.SetFileText("levels/apple.json", LevelFile);

  auto& hub = world.CreateNode("Hub").AddComponent<Vexalo::GameEvents>();
  int wins = 0;
  Engine::Connections kept;
  kept.push_back(hub.OnLevelWin.Add([&] { ++wins; }));

  auto loaded = library.LoadScene("levels/apple.json", world);
  ASSERT_TRUE(loaded.Ok()) << loaded.Errors.front().ToString();
  Engine::SceneNode& level = world.Attach(std::move(loaded.Value));
  world.Frames(1);
  auto& graph = level.GetComponent<Engine::GraphOwner>()->GetGraph();
  ASSERT_EQ(graph.CurrentStateName(), "Play");

  const Vector2 start{0, -400};
  // A drop beside the target is missed: the picture goes back and the level goes on.
  driver.Drag({ScreenAt(start), ScreenAt(start + Vector2{0, 40}), ScreenAt({-300, 200})});
  world.Frames(3);
  EXPECT_EQ(graph.CurrentStateName(), "Play");
  EXPECT_EQ(wins, 0);

  // Onto the target: the drop is latched, the graph moves on and completes the level.
  driver.Drag({ScreenAt(start), ScreenAt(start + Vector2{0, 40}), ScreenAt({300, 540})});
  world.Frames(3);
  EXPECT_EQ(graph.CurrentStateName(), "Won");
  EXPECT_EQ(wins, 1);
  world.Frames(30);
  EXPECT_EQ(wins, 1);
}

}  // namespace
}  // namespace LogicTesting
