// The runtime's own tasks: waiting game time, reading and writing bool and int variables, and
// calling content-wired methods, each loaded from a graph file as a level would.
#include "platform/graph/BuiltinTasks.h"
#include "tests/platform/graph/GraphTestTasks.h"

#include <gtest/gtest.h>

namespace GraphTesting {
namespace {

using nlohmann::json;

/// Journals the content-callable methods it is asked to run.
class Lamp final : public Engine::Component {
 public:
  void On() { Note(Node().Name() + ".On"); }
  void Off() { Note(Node().Name() + ".Off"); }
};

class BuiltinTasks : public GraphFixture {
 protected:
  // The base constructor has already registered the scene and graph types, so Lamp is added on top
  // of them. This has to happen before Play loads a level that names the type or its methods.
  BuiltinTasks() { Types.Component<Lamp>("Lamp").Method("On", &Lamp::On).Method("Off", &Lamp::Off); }
};

TEST_F(BuiltinTasks, WaitEndsOnceItsGameTimeHasPassed) {
  struct Case {
    float seconds;
    double before, after;  // still waiting after `before`, done after `after`
  };
  // The first case brackets its 0.5 s: still waiting at 0.45 s, done by 0.55 s. For the zero and
  // negative waits `before` is 0, so the check for still waiting is skipped and 0.02 s must be
  // enough.
  for (const Case c : {Case{0.5f, 0.45, 0.55}, Case{0.0f, 0.0, 0.02}, Case{-1.0f, 0.0, 0.02}}) {
    SCOPED_TRACE(c.seconds);
    Engine::GraphOwner& owner = Play(
        {{"states",
          {{{"name", "A"}, {"actions", {{{"type", "Wait"}, {"Seconds", c.seconds}}}}, {"transitions", {{{"to", "B"}}}}},
           {{"name", "B"}}}}});
    // Play only attaches the level; the graph enters A in this frame, so the wait is timed from
    // here.
    World.Frames(1);
    if (c.before > 0) {
      World.RunFor(c.before);
      EXPECT_EQ(owner.GetGraph().CurrentStateName(), "A");
    }
    // Runs just the rest of the time, 0.55 - 0.45 = 0.10 s in the first case.
    World.RunFor(c.after - c.before);
    EXPECT_EQ(owner.GetGraph().CurrentStateName(), "B");
    // World is shared by the passes of this loop, so the level is removed before the next one is
    // attached. `owner` dangles from here on.
    World.DestroyImmediate(owner.Node());
  }
}

TEST_F(BuiltinTasks, SetBoolWritesTheVariableThatCheckBooleanReads) {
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
  // Lit was true long enough to take A to B, and B's own SetBool ran on entry in the same frame,
  // so the variable already reads false. The step to C waits for the next frame.
  EXPECT_EQ(owner.GetParameter<bool>("Lit"), false);
  World.Frames(1);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "C");
}

TEST_F(BuiltinTasks, CheckIntHoldsFromItsThresholdOn) {
  Engine::GraphOwner& owner = Play(
      {{"variables", {{"Apples", {{"type", "int"}, {"value", 2}}}}},
       {"states",
        {{{"name", "A"},
          {"transitions",
           {{{"to", "B"}, {"conditions", {{{"type", "CheckInt"}, {"Value", {{"var", "Apples"}}}, {"AtLeast", 3}}}}}}}},
         {{"name", "B"}}}}});
  World.Frames(3);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "A");
  // Meeting the threshold exactly is enough: 2 kept the graph in A for three frames, 3 releases
  // it.
  owner.SetParameter<int>("Apples", 3);
  World.Frames(1);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "B");
}

TEST_F(BuiltinTasks, InvokeMethodsCallsTheWiredMethodsInOrderAndDescribesThem) {
  const json lamps = {{{"name", "Red"}, {"components", {{{"type", "Lamp"}}}}},
                      {{"name", "Blue"}, {"components", {{{"type", "Lamp"}}}}}};
  Engine::GraphOwner& owner =
      Play({{"states",
             {{{"name", "A"},
               {"actions",
                {{{"type", "InvokeMethods"},
                  {"Calls",
                   {{{"node", "Blue"}, {"type", "Lamp"}, {"method", "On"}},
                    {{"node", "Red"}, {"type", "Lamp"}, {"method", "Off"}},
                    {{"node", "Blue"}, {"type", "SceneNode"}, {"method", "SetActive"}, {"argument", false}}}}}}}}}}},
           lamps);
  World.Frames(1);
  // Blue comes first although Red is the first child, so the order is that of "Calls". SetActive
  // belongs to the node, not to Lamp, and leaves no journal line; its effect is checked on the
  // node instead.
  EXPECT_EQ(Journal, (std::vector<std::string>{"Blue.On", "Red.Off"}));
  EXPECT_FALSE(owner.Node().Find("Blue")->ActiveSelf());
  EXPECT_EQ(owner.GetGraph().States().front().Actions.front()->Description(), "Call Blue.On, Red.Off, Blue.SetActive");
}

}  // namespace
}  // namespace GraphTesting
