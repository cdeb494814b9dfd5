// The map's animated components written as content: a location button, a hammer mark or a building
// whose animator's controller lacks a trigger the component sets (or the state a hammer mark asks
// for) is a load error at the component, since the trigger would silently do nothing; the path's and
// the win screen's bars ease along the curves content gives them.
#include "map/LocationPath.h"
#include "map/LocationProgressBar.h"
#include "map/MapTypes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/content/SceneTypes.h"
#include "platform/services/ServiceTypes.h"
#include "platform/ui/Image.h"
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

  /// Loads `json` as a scene and attaches it to `world`; null after a failed test assertion.
  Engine::SceneNode* Attach(const std::string& json, Engine::Testing::TestWorld& world) {
    _library.SetFileText("bars.json", json);
    auto loaded = _library.LoadScene("bars.json", world);
    EXPECT_TRUE(loaded.Ok()) << (loaded.Errors.empty() ? "" : loaded.Errors.front().ToString());
    return loaded.Ok() ? &world.Attach(std::move(loaded.Value)) : nullptr;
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

TEST_F(MapAnimatorContentTest, ThePathAndTheWinScreensBarEaseAlongTheirContentCurves) {
  Engine::Testing::TestWorld world;
  Engine::SceneNode* root = Attach(R"({"root": {"name": "Root", "children": [
      {"name": "Path", "components": [{"type": "Image", "_type": "Filled"},
          {"type": "LocationPath", "_fillImage": "Path", "_fillCurve": "ease-in", "_duration": 1}]},
      {"name": "Bar", "components": [{"type": "Image", "_type": "Filled"},
          {"type": "LocationProgressBar", "_fillImage": "Bar", "_duration": 1,
           "_fillCurve": {"shape": "ease-out", "from": [0, 0], "to": [1, 1]}}]}]}})",
                                   world);
  ASSERT_NE(root, nullptr);
  auto fill = [&](const char* node) { return root->Find(node)->GetComponent<Engine::Image>()->FillAmount(); };
  root->Find("Path")->GetComponent<Vexalo::LocationPath>()->Fill();
  root->Find("Bar")->GetComponent<Vexalo::LocationProgressBar>()->Init(0, 4, 4, 0.0f, {});
  world.RunFor(0.5);
  // Halfway through: ease-in has covered a quarter, ease-out three quarters (a straight line: half).
  EXPECT_NEAR(fill("Path"), 0.25f, 0.03f);
  EXPECT_NEAR(fill("Bar"), 0.75f, 0.03f);
  world.RunFor(0.6);
  EXPECT_FLOAT_EQ(fill("Path"), 1.0f);
  EXPECT_FLOAT_EQ(fill("Bar"), 1.0f);
}
