// TaskLevel: a fixture for the level-logic tasks. It loads a level from JSON text through the game's
// full registry (the same way the game loads content), with the UI and input layers installed, so
// tasks are made and wired from content. Nodes under the level root get rectangles from "rect".
#pragma once

#include "app/GameTypes.h"
#include "core/GameEvents.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/graph/GraphOwner.h"
#include "platform/scene/Log.h"
#include "platform/ui/UiRect.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace LogicTesting {

class TaskLevel : public ::testing::Test {
 protected:
  TaskLevel() { Vexalo::RegisterGameTypes(Types); }

  /// Loads {"root": {"name": "Level", "components": [GraphOwner with `graph`], "children": children}}
  /// without attaching it.
  Engine::LoadResult<std::unique_ptr<Engine::SceneNode>> Load(const nlohmann::json& graph,
                                                              const nlohmann::json& children) {
    // A braced list of one node reaches here as that node itself.
    const nlohmann::json list = children.is_object() ? nlohmann::json::array({children}) : children;
    nlohmann::json file = {
        {"root",
         {{"name", "Level"}, {"components", {{{"type", "GraphOwner"}, {"_graph", graph}}}}, {"children", list}}}};
    Library.SetFileText("level.json", file.dump());
    return Library.LoadScene("level.json", World);
  }

  /// Loads, attaches and runs the first frame (the graph starts and enters its start state).
  Engine::SceneNode& Play(const nlohmann::json& graph, const nlohmann::json& children) {
    auto loaded = Load(graph, children);
    EXPECT_TRUE(loaded.Ok()) << (loaded.Ok() ? "" : loaded.Errors.front().ToString());
    if (!loaded.Ok()) loaded.Value = World.CreateDetached("Level");
    Level = &World.Attach(std::move(loaded.Value));
    World.Frames(1);
    return *Level;
  }

  Engine::GraphOwner& Owner() const { return *Level->GetComponent<Engine::GraphOwner>(); }
  Engine::SceneNode& At(const std::string& path) const { return *Level->Find(path); }
  Engine::UiRect& Rect(const std::string& path) const { return Engine::UiRect::Of(At(path)); }
  /// The first action of the start state.
  template <typename T>
  T& FirstAction() const {
    return static_cast<T&>(*Owner().GetGraph().States().front().Actions.front());
  }

  Engine::Testing::TestWorld World;
  Engine::Testing::InputDriver Driver{World};
  Engine::Registry Types;
  Engine::ContentLibrary Library{"", Types};
  Engine::SceneNode* Level = nullptr;
};

/// A child node description: {"name": name, "rect": {"anchoredPosition": [x, y]}, "components": components}.
inline nlohmann::json NodeAt(const std::string& name, float x, float y,
                             const nlohmann::json& components = nlohmann::json::array()) {
  return {{"name", name}, {"rect", {{"anchoredPosition", {x, y}}}}, {"components", components}};
}

/// A graph of one state running `actions`, then waiting in "Done" (entered when they have ended).
inline nlohmann::json RunActions(const nlohmann::json& actions,
                                 const nlohmann::json& variables = nlohmann::json::object()) {
  const nlohmann::json list = actions.is_object() ? nlohmann::json::array({actions}) : actions;
  return {{"variables", variables},
          {"states", {{{"name", "Run"}, {"actions", list}, {"transitions", {{{"to", "Done"}}}}}, {{"name", "Done"}}}}};
}

inline nlohmann::json Var(const std::string& name) { return {{"var", name}}; }

}  // namespace LogicTesting
