// Tasks for the runtime's own tests: they write every hook they receive into a journal, and a
// fixture that loads a level holding one GraphOwner from JSON text.
#pragma once

#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/content/SceneTypes.h"
#include "platform/graph/GraphOwner.h"
#include "platform/graph/GraphTypes.h"
#include "platform/scene/Log.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GraphTesting {

/// Where the test tasks write; set by the fixture for the length of one test.
inline std::vector<std::string>* CurrentJournal = nullptr;
inline void Note(const std::string& line) {
  if (CurrentJournal != nullptr) CurrentJournal->push_back(line);
}

/// Holds while its Value is true; journals "<Label>.Init/Enable/Disable".
class Flag : public Engine::GraphCondition {
 public:
  std::string Label;
  Engine::GraphParam<bool> Value;
  std::string Description() const override { return Engine::Describe("{0} is set", Value.Display()); }

 protected:
  std::string OnInit() override {
    Note(Label + ".Init");
    return Label == "Broken" ? "cannot start" : "";
  }
  void OnEnable() override { Note(Label + ".Enable"); }
  void OnDisable() override { Note(Label + ".Disable"); }
  bool OnCheck() override { return Read(Value); }
};

/// Journals "<Label>.Execute" and ends at once; adds 1 to Counter.
class Step : public Engine::GraphAction {
 public:
  std::string Label;
  Engine::GraphParam<int> Counter;

 protected:
  void OnExecute() override {
    Note(Label + ".Execute");
    Write(Counter, Read(Counter) + 1);
    EndAction(true);
  }
  void OnStop(bool interrupted) override { Note(Label + (interrupted ? ".Interrupted" : ".Stop")); }
};

/// Runs a routine that adds 1 to Counter every frame and ends the action when Done holds.
class Hold : public Engine::GraphAction {
 public:
  std::string Label;
  Engine::GraphParam<int> Counter;
  Engine::GraphParam<bool> Done;
  void EndFromOutside() { EndAction(true); }

 protected:
  void OnExecute() override {
    Note(Label + ".Execute");
    StartRoutine(Count());
  }
  void OnStop(bool interrupted) override { Note(Label + (interrupted ? ".Interrupted" : ".Stop")); }

 private:
  Engine::Routine Count() {
    while (!Read(Done)) {
      Write(Counter, Read(Counter) + 1);
      co_await Engine::NextFrame();
    }
    EndAction(true);
  }
};

inline void RegisterTestTasks(Engine::Registry& registry) {
  Engine::RegisterSceneTypes(registry);
  Engine::RegisterGraphTypes(registry);
  Engine::RegisterCondition<Flag>(registry, "Flag").Field("Label", &Flag::Label).Field("Value", &Flag::Value);
  Engine::RegisterAction<Step>(registry, "Step").Field("Label", &Step::Label).Field("Counter", &Step::Counter);
  Engine::RegisterAction<Hold>(registry, "Hold")
      .Field("Label", &Hold::Label)
      .Field("Counter", &Hold::Counter)
      .Field("Done", &Hold::Done);
}

/// A world, a registry with the test tasks and a library reading "level.json" from text.
class GraphFixture : public ::testing::Test {
 protected:
  GraphFixture() {
    CurrentJournal = &Journal;
    RegisterTestTasks(Types);
  }
  ~GraphFixture() override { CurrentJournal = nullptr; }

  /// Loads {"root": {"name": "Level", "components": [{"type": "GraphOwner", "_graph": graph}]}}.
  Engine::LoadResult<std::unique_ptr<Engine::SceneNode>> Load(
      const nlohmann::json& graph, const nlohmann::json& children = nlohmann::json::array()) {
    nlohmann::json file = {
        {"root",
         {{"name", "Level"}, {"components", {{{"type", "GraphOwner"}, {"_graph", graph}}}}, {"children", children}}}};
    Library.SetFileText("level.json", file.dump());
    return Library.LoadScene("level.json", World);
  }
  /// Loads and attaches; the graph starts in the next frame.
  Engine::GraphOwner& Play(const nlohmann::json& graph, const nlohmann::json& children = nlohmann::json::array()) {
    auto loaded = Load(graph, children);
    EXPECT_TRUE(loaded.Ok()) << (loaded.Ok() ? "" : loaded.Errors.front().ToString());
    if (!loaded.Ok()) loaded.Value = World.CreateDetached("Level");
    Engine::SceneNode& level = World.Attach(std::move(loaded.Value));
    Engine::GraphOwner* owner = level.GetComponent<Engine::GraphOwner>();
    if (owner == nullptr) owner = &level.AddComponent<Engine::GraphOwner>();
    return *owner;
  }

  std::vector<std::string> Journal;
  Engine::Testing::TestWorld World;
  Engine::Registry Types;
  Engine::ContentLibrary Library{"", Types};
};

}  // namespace GraphTesting
