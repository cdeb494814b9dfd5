// The map's animated components written as content: a location button, a hammer mark or a building
// whose animator's controller lacks a trigger the component sets (or the state a hammer mark asks
// for) is a load error at the component, since the trigger would silently do nothing.
#include "map/MapTypes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/content/SceneTypes.h"
#include "platform/services/ServiceTypes.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MapAnimatorContentTest : public ::testing::Test {
 protected:
  MapAnimatorContentTest() : _library("content", _registry) {
    Engine::RegisterSceneTypes(_registry);
    Engine::RegisterUiTypes(_registry);
    Engine::RegisterServiceTypes(_registry);
    Vexalo::RegisterMapTypes(_registry);
  }

  /// Loads a node with an Animator whose controller has `states` (names) and one any-state
  /// transition per trigger in `triggers`, and the component `component` (JSON, after the animator);
  /// returns "pointer: message" of each error.
  std::vector<std::string> Faults(const std::vector<std::string>& states, const std::vector<std::string>& triggers,
                                  const std::string& component) {
    std::string stateList, transitions;
    for (const auto& state : states)
      stateList += std::string(stateList.empty() ? "" : ", ") + R"({"_name": ")" + state + R"("})";
    for (const auto& trigger : triggers)
      transitions += std::string(transitions.empty() ? "" : ", ") + R"({"_fromAnyState": true, "_to": ")" +
                     states.front() + R"(", "_trigger": ")" + trigger + R"("})";
    _library.SetFileText("animators/partial.json",
                         R"({"type": "AnimatorController", "_name": "Partial", "_layers": [{"_states": [)" + stateList +
                             R"(], "_transitions": [)" + transitions + "]}]}");
    _library.SetFileText("scene.json", R"({"root": {"name": "Thing", "components": [
        {"type": "Animator", "_controller": "animators/partial.json"}, )" +
                                           component + "]}}");
    _library.ClearCache();
    Engine::Testing::TestWorld world;
    auto loaded = _library.LoadScene("scene.json", world);
    std::vector<std::string> faults;
    for (const auto& error : loaded.Errors) faults.push_back(error.Pointer + ": " + error.Message);
    return faults;
  }

 private:
  Engine::Registry _registry;
  Engine::ContentLibrary _library;
};

TEST_F(MapAnimatorContentTest, AnAnimatorThatLacksAComponentsTriggerOrStateIsAnError) {
  const std::string button = R"({"type": "LocationButton", "_animator": ""})";
  const std::string hammer = R"({"type": "HammerComponent", "_animator": ""})";
  const std::string building = R"({"type": "BuildingComponent"})";
  const std::vector<std::string> hammerTriggers = {"HammerOn", "Completed", "Build"};
  struct Case {
    const char* What;
    std::vector<std::string> States;
    std::vector<std::string> Triggers;
    std::string Component;
    std::vector<std::string> Faults;
  };
  const std::vector<Case> cases = {
      {"a button with every trigger", {"Locked"}, {"Lock", "Open", "Unlock"}, button, {}},
      {"a button without Open",
       {"Locked"},
       {"Lock", "Unlock"},
       button,
       {"/root/components/1/_animator: the animator's controller \"Partial\" has no trigger \"Open\""}},
      {"a hammer mark with its triggers and state", {"Hammer_HammerOn"}, hammerTriggers, hammer, {}},
      {"a hammer mark whose affordable state is named otherwise",
       {"HammerOn"},
       hammerTriggers,
       hammer,
       {"/root/components/1/_animator: the animator's controller \"Partial\" has no state \"Hammer_HammerOn\" on its "
        "first layer"}},
      {"a building with its four triggers", {"Idle"}, {"Build", "Hide", "Preview", "Completed"}, building, {}},
      {"a building without Hide and Preview",
       {"Idle"},
       {"Build", "Completed"},
       building,
       {"/root/components/1: the animator's controller \"Partial\" has no trigger \"Hide\", \"Preview\""}},
      {"a button without an animator", {"Locked"}, {}, R"({"type": "LocationButton"})", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(Faults(c.States, c.Triggers, c.Component), c.Faults);
  }
}

}  // namespace
