// The tasks on graph variables: writing a bool that CheckBoolean reads, loaded from a graph file as a
// level would.
#include "platform/graph/VariableTasks.h"
#include "tests/platform/graph/GraphTestTasks.h"

#include <gtest/gtest.h>

namespace GraphTesting {
namespace {

class VariableTasks : public GraphFixture {};

TEST_F(VariableTasks, SetBoolWritesTheVariableThatCheckBooleanReads) {
  Engine::GraphOwner& owner = Play(
      {{"variables", {{"Lit", {{"type", "bool"}}}}},
       {"states",
        {{{"name", "A"},
          {"actions", {{{"type", "SetBool"}, {"Variable", {{"var", "Lit"}}}, {"Value", true}}}},
          {"transitions", {{{"to", "B"}, {"conditions", {{{"type", "CheckBoolean"}, {"Value", {{"var", "Lit"}}}}}}}}}},
         {{"name", "B"},
          {"actions", {{{"type", "SetBool"}, {"Variable", {{"var", "Lit"}}}, {"Value", false}}}},
          {"transitions",
           {{{"to", "C"},
             {"conditions", {{{"type", "CheckBoolean"}, {"Value", {{"var", "Lit"}}}, {"Expected", false}}}}}}}},
         {{"name", "C"}}}}});
  World.Frames(1);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "B");
  EXPECT_EQ(owner.GetParameter<bool>("Lit"), false);
  World.Frames(1);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "C");
}

}  // namespace
}  // namespace GraphTesting
