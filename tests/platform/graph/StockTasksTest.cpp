// The stock actions: a wait in game time and calls of content methods, after a bool check.
#include "platform/graph/GraphOwner.h"
#include "tests/platform/graph/GraphTestTasks.h"

#include <gtest/gtest.h>

namespace GraphTesting {
namespace {

using nlohmann::json;

// Waits for "Go", waits half a second, then switches the lamp off.
json LampGraph() {
  return {
      {"variables", {{"Go", {{"type", "bool"}, {"value", false}}}}},
      {"states",
       {{{"name", "Idle"},
         {"transitions",
          {{{"to", "Switch"}, {"conditions", {{{"type", "CheckBoolean"}, {"Value", {{"var", "Go"}}}}}}}}}},
        {{"name", "Switch"},
         {"actions",
          {{{"type", "Wait"}, {"waitTime", 0.5}},
           {{"type", "ExecuteFunction"},
            {"functions", {{{"node", "Lamp"}, {"type", "SceneNode"}, {"method", "SetActive"}, {"argument", false}}}}}}},
         {"transitions", {{{"to", "Done"}}}}},
        {{"name", "Done"}}}}};
}

TEST_F(GraphFixture, WaitAndExecuteFunctionRunInOrder) {
  auto& owner = Play(LampGraph(), {{{"name", "Lamp"}}});
  Engine::SceneNode& lamp = *owner.Node().Find("Lamp");
  World.Frames(3);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "Idle");
  owner.SetParameter<bool>("Go", true);
  World.Frames(1);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "Switch");
  World.RunFor(0.4);
  EXPECT_TRUE(lamp.ActiveSelf());
  World.RunFor(0.2);
  EXPECT_FALSE(lamp.ActiveSelf());
  World.Frames(1);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "Done");
}

}  // namespace
}  // namespace GraphTesting
