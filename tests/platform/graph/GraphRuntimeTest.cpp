// The state machine's own rules: transition order, actions in sequence, enable and disable around a
// state change, init once, interruption, invert, the owner's enable and disable.
#include "platform/graph/CheckInteger.h"
#include "tests/platform/graph/GraphTestTasks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace GraphTesting {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using Engine::CheckInteger;
using Engine::GraphParam;
using Engine::IntComparison;

// Builds a Flag condition. `value` is either a literal bool or a binding made by Var, and "invert"
// is written only when asked for, so the other tests also exercise its absence. The label tells
// the conditions apart in the journal.
json FlagTask(const std::string& label, const json& value, bool invert = false) {
  json task = {{"type", "Flag"}, {"Label", label}, {"Value", value}};
  if (invert) task["invert"] = true;
  return task;
}
// The counter is bound to "Count", so a graph using this must declare an int variable of that name
// or it will not load.
json StepTask(const std::string& label) {
  return {{"type", "Step"}, {"Label", label}, {"Counter", {{"var", "Count"}}}};
}
// The binding form of a parameter, accepted wherever a task has a GraphParam of the variable's
// type.
json Var(const std::string& name) { return {{"var", name}}; }

class GraphRuntime : public GraphFixture {};

// C and D both hold, and B is listed first but does not, so reaching C shows that the first
// holding transition wins, not the first or the last in the list.
TEST_F(GraphRuntime, FirstHoldingTransitionIsTakenInListOrder) {
  auto& owner = Play({{"variables", {{"Count", {{"type", "int"}}}}},
                      {"states",
                       {{{"name", "A"},
                         {"transitions",
                          {{{"to", "B"}, {"conditions", {FlagTask("no", false)}}},
                           {{"to", "C"}, {"conditions", {FlagTask("yes", true)}}},
                           {{"to", "D"}, {"conditions", {FlagTask("also", true)}}}}}},
                        {{"name", "B"}},
                        {{"name", "C"}},
                        {{"name", "D"}}}}});
  World.Frames(1);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "C");
}

TEST_F(GraphRuntime, StateChangeInterruptsDisablesOldThenEnablesNewBeforeItsActions) {
  auto& owner =
      Play({{"variables", {{"Count", {{"type", "int"}}}, {"Go", {{"type", "bool"}}}, {"Done", {{"type", "bool"}}}}},
            {"states",
             {{{"name", "A"},
               {"actions",
                {StepTask("a1"),
                 {{"type", "Hold"}, {"Label", "a2"}, {"Counter", Var("Count")}, {"Done", Var("Done")}},
                 StepTask("a3")}},
               {"transitions", {{{"to", "B"}, {"conditions", {FlagTask("go", Var("Go"))}}}}}},
              {{"name", "B"},
               {"actions", {StepTask("b1")}},
               {"transitions", {{{"to", "A"}, {"conditions", {FlagTask("back", false)}}}}}}}}});
  World.Frames(1);
  // Conditions of both states are initialised before A's are enabled, and A's are enabled before
  // its first action runs. a1 ends at once, so a2 starts in the same frame; a2 holds, so a3 does
  // not start.
  EXPECT_THAT(Journal, ElementsAre("go.Init", "back.Init", "go.Enable", "a1.Execute", "a1.Stop", "a2.Execute"));
  Journal.clear();
  ASSERT_TRUE(owner.SetParameter("Go", true));
  World.Frames(1);
  // The running action is interrupted first, then the old conditions are disabled, the new ones
  // enabled, and only then does B act. a1 had already ended and gets no second stop, and a3 is
  // skipped for good.
  EXPECT_THAT(Journal, ElementsAre("a2.Interrupted", "go.Disable", "back.Enable", "b1.Execute", "b1.Stop"));
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "B");
}

TEST_F(GraphRuntime, InterruptionStopsTheRunningActionsRoutineAndItsLaterEndIsIgnored) {
  auto& owner =
      Play({{"variables", {{"Count", {{"type", "int"}}}, {"Go", {{"type", "bool"}}}, {"Done", {{"type", "bool"}}}}},
            {"states",
             {{{"name", "A"},
               {"actions", {{{"type", "Hold"}, {"Label", "hold"}, {"Counter", Var("Count")}, {"Done", Var("Done")}}}},
               {"transitions", {{{"to", "B"}, {"conditions", {FlagTask("go", Var("Go"))}}}}}},
              {{"name", "B"}}}}});
  World.Frames(3);
  const int counted = *owner.GetParameter<int>("Count");
  // Hold's routine adds 1 per frame. A lower bound is enough here, as the test is about the
  // counting stopping later.
  EXPECT_GE(counted, 3);
  owner.SetParameter("Go", true);
  World.Frames(1);
  // Sampled after the frame that takes the transition, so the comparison below does not depend on
  // whether that frame still counted.
  const int atInterrupt = *owner.GetParameter<int>("Count");
  World.Frames(5);
  EXPECT_EQ(*owner.GetParameter<int>("Count"), atInterrupt);
  // The routine must be gone from the owner, not merely idle; otherwise each interruption would
  // leave one behind.
  EXPECT_EQ(owner.RunningRoutineCount(), 0u);
  // The cast relies on the graph above, whose first state has a Hold as its first action.
  auto& hold = static_cast<Hold&>(*owner.GetGraph().States()[0].Actions[0]);
  EXPECT_EQ(hold.Status(), Engine::ActionStatus::Interrupted);
  Journal.clear();
  // Ends the action once more after its interruption. A second end must neither call OnStop again,
  // which would add a journal line, nor turn the status into a normal finish.
  hold.EndFromOutside();
  EXPECT_TRUE(Journal.empty());
  EXPECT_EQ(hold.Status(), Engine::ActionStatus::Interrupted);
}

TEST_F(GraphRuntime, TransitionWithoutConditionsWaitsForEveryActionToEnd) {
  auto& owner = Play({{"variables", {{"Count", {{"type", "int"}}}, {"Done", {{"type", "bool"}}}}},
                      {"states",
                       {{{"name", "A"},
                         {"actions",
                          {{{"type", "Hold"}, {"Label", "hold"}, {"Counter", Var("Count")}, {"Done", Var("Done")}},
                           StepTask("after")}},
                         {"transitions", {{{"to", "B"}}}}},
                        {{"name", "B"}}}}});
  // Done is false, so the hold keeps running, "after" cannot start and the unconditional
  // transition has to wait.
  World.Frames(4);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "A");
  owner.SetParameter("Done", true);
  World.Frames(1);  // the routine ends the hold in this frame's routine phase
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "A");
  World.Frames(1);  // the next action runs and ends at once; the transition holds
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "B");
  // The second action did run, and ran once, before the state was left.
  EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "after.Execute"), 1);
}

TEST_F(GraphRuntime, ConditionsAreInitialisedOnceAcrossStateChangesAndOwnerRestarts) {
  auto& owner = Play({{"variables", {{"Count", {{"type", "int"}}}}},
                      {"states",
                       {{{"name", "A"}, {"transitions", {{{"to", "B"}, {"conditions", {FlagTask("ab", true)}}}}}},
                        {{"name", "B"}, {"transitions", {{{"to", "A"}, {"conditions", {FlagTask("ba", true)}}}}}}}}});
  // With one transition per frame, A is entered in frames 1, 2, 4 and 6, so "ab" is enabled four
  // times before the restart below. The repeated entries are what could wrongly repeat Init.
  World.Frames(6);
  owner.SetEnabled(false);
  owner.SetEnabled(true);
  World.Frames(2);
  EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "ab.Init"), 1);
  EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "ba.Init"), 1);
  // Guards the two counts above: without repeated enabling, a single Init would prove nothing.
  EXPECT_GE(std::count(Journal.begin(), Journal.end(), "ab.Enable"), 3);
}

// Each flag's plain result is the opposite of what its transition needs. The true one is negated
// and blocks B, the false one is negated and opens C.
TEST_F(GraphRuntime, InvertFlagNegatesTheCheck) {
  auto& owner = Play({{"variables", {{"Count", {{"type", "int"}}}}},
                      {"states",
                       {{{"name", "A"},
                         {"transitions",
                          {{{"to", "B"}, {"conditions", {FlagTask("set", true, true)}}},
                           {{"to", "C"}, {"conditions", {FlagTask("unset", false, true)}}}}}},
                        {{"name", "B"}},
                        {{"name", "C"}}}}});
  World.Frames(1);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "C");
}

TEST_F(GraphRuntime, AllConditionsMustHoldAndCheckingStopsAtTheFirstThatDoesNot) {
  auto& owner =
      Play({{"variables", {{"Count", {{"type", "int"}}}, {"X", {{"type", "bool"}}}}},
            {"states",
             {{{"name", "A"},
               {"transitions", {{{"to", "B"}, {"conditions", {FlagTask("x", Var("X")), FlagTask("yes", true)}}}}}},
              {{"name", "B"}}}}});
  // "yes" holds throughout, so "x" alone keeps the graph in A until the variable is set.
  World.Frames(3);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "A");
  owner.SetParameter("X", true);
  World.Frames(1);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "B");
}

// Flag's OnInit returns an error text for the label "Broken". Its value is false and inverted, so
// if the failed start were treated as an ordinary false check, the inversion would open the way to
// B.
TEST_F(GraphRuntime, ConditionThatCannotStartIsLoggedAndNeverHoldsEvenInverted) {
  // Created before the graph starts, so that it is listening when the failed start is logged.
  Engine::LogCapture log;
  auto& owner =
      Play({{"variables", {{"Count", {{"type", "int"}}}}},
            {"states",
             {{{"name", "A"}, {"transitions", {{{"to", "B"}, {"conditions", {FlagTask("Broken", false, true)}}}}}},
              {{"name", "B"}}}}});
  World.Frames(2);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "A");
  // The message gives the state, the condition's type rather than its label, and the text returned
  // by OnInit.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Graph state \"A\": condition Flag cannot start: cannot start"));
}

TEST_F(GraphRuntime, DisablingTheOwnerStopsTheGraphAndEnablingEntersTheCurrentStateAgain) {
  auto& owner =
      Play({{"variables", {{"Count", {{"type", "int"}}}, {"Done", {{"type", "bool"}}}}},
            {"start", "B"},
            {"states",
             {{{"name", "A"}},
              {{"name", "B"},
               {"actions", {{{"type", "Hold"}, {"Label", "hold"}, {"Counter", Var("Count")}, {"Done", Var("Done")}}}},
               {"transitions", {{{"to", "A"}, {"conditions", {FlagTask("never", false)}}}}}}}}});
  World.Frames(2);
  Journal.clear();
  // Takes effect inside the call, as the journal is checked without running a frame. The action is
  // interrupted before the conditions are disabled, the same order as in a state change.
  owner.SetEnabled(false);
  EXPECT_THAT(Journal, ElementsAre("hold.Interrupted", "never.Disable"));
  const int count = *owner.GetParameter<int>("Count");
  World.Frames(3);
  // The graph stays stopped while its owner is disabled, even though the world runs on for three
  // frames.
  EXPECT_EQ(*owner.GetParameter<int>("Count"), count);
  Journal.clear();
  owner.SetEnabled(true);
  // Entering again enables the conditions and runs the actions from the first one, also within the
  // call. There is no "never.Init", since initialisation is not repeated.
  EXPECT_THAT(Journal, ElementsAre("never.Enable", "hold.Execute"));
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "B");
}

// Both states' actions end at once and both transitions are unconditional, so without the limit of
// one step a single frame would go round the cycle endlessly.
TEST_F(GraphRuntime, ACycleOfAlwaysTrueTransitionsTakesOneStepPerFrame) {
  auto& owner = Play({{"variables", {{"Count", {{"type", "int"}}}}},
                      {"states",
                       {{{"name", "A"}, {"actions", {StepTask("a")}}, {"transitions", {{{"to", "B"}}}}},
                        {{"name", "B"}, {"actions", {StepTask("b")}}, {"transitions", {{{"to", "A"}}}}}}}});
  World.Frames(1);  // Start enters A; Update takes A -> B
  // One from "a" on entering A and one from "b" on entering B.
  EXPECT_EQ(*owner.GetParameter<int>("Count"), 2);
  World.Frames(3);
  // Each further frame enters one state and runs one Step: 2 + 3 = 5.
  EXPECT_EQ(*owner.GetParameter<int>("Count"), 5);
}

TEST_F(GraphRuntime, BoundParameterWritesTheVariableAndFixedOneKeepsItsOwnValue) {
  auto& owner =
      Play({{"variables", {{"Count", {{"type", "int"}, {"value", 40}}}}},
            {"states",
             {{{"name", "A"},
               {"actions",
                {StepTask("bound"), {{"type", "Step"}, {"Label", "fixed"}, {"Counter", 7}}, StepTask("again")}}}}}});
  World.Frames(1);
  // The two bound steps raise the variable from 40 to 42. The step between them has a fixed
  // counter and leaves the variable alone.
  EXPECT_EQ(*owner.GetParameter<int>("Count"), 42);
  auto& fixed = static_cast<Step&>(*owner.GetGraph().States()[0].Actions[1]);
  // A write to an unbound parameter lands in the parameter itself, 7 + 1 = 8.
  EXPECT_EQ(fixed.Counter.FixedValue(), 8);
  // Access by name is strict about type: a float is refused for an int variable rather than
  // truncated, an unknown name is refused, and reading an int as bool gives an empty result.
  EXPECT_FALSE(owner.SetParameter("Count", 1.5f));
  EXPECT_FALSE(owner.SetParameter("Missing", 1));
  EXPECT_FALSE(owner.GetParameter<bool>("Count").has_value());
}

TEST_F(GraphRuntime, CheckBooleanHoldsWhileTheVariableEqualsTheExpectedValue) {
  struct Case {
    json expected;  // absent: the default, true
    bool variable;
    bool holds;
  };
  for (const Case& c :
       {Case{nullptr, true, true}, Case{nullptr, false, false}, Case{false, false, true}, Case{false, true, false}}) {
    SCOPED_TRACE(::testing::Message() << "expected " << c.expected << ", variable " << c.variable);
    json check = {{"type", "CheckBoolean"}, {"Value", Var("On")}};
    // Leaving the member out, rather than writing null, is what makes the task fall back on its
    // default.
    if (!c.expected.is_null()) check["Expected"] = c.expected;
    auto& owner = Play(
        {{"variables", {{"On", {{"type", "bool"}, {"value", c.variable}}}}},
         {"states", {{{"name", "A"}, {"transitions", {{{"to", "B"}, {"conditions", {check}}}}}}, {{"name", "B"}}}}});
    World.Frames(1);
    EXPECT_EQ(owner.GetGraph().CurrentStateName(), c.holds ? "B" : "A");
    // The variable changes later: the condition follows it.
    ASSERT_TRUE(owner.SetParameter("On", !c.variable));
    World.Frames(1);
    // B is right for all four cases. Where the condition did not hold, flipping the variable makes
    // it hold; where it did, the graph is already in B, which has no way out.
    EXPECT_EQ(owner.GetGraph().CurrentStateName(), "B");
  }
}

// Each comparison on each side of its boundary; CompareTo bound to a variable is read as it changes.
TEST_F(GraphRuntime, CheckIntegerHoldsWhileTheComparisonHolds) {
  struct Case {
    json comparison;  // absent: the default, Equal
    int value;
    json compareTo;  // absent: the default, 0
    bool holds;
  };
  // Values sit on and next to the boundary, so a strict comparison cannot pass for its inclusive
  // form: 3 against 3 holds for GreaterOrEqual, while 0 against 0 fails for Greater. The last two
  // rows compare with the variable Limit, which is 4, so 5 holds and 4 does not.
  const Case cases[] = {
      {nullptr, 0, nullptr, true},
      {nullptr, 1, nullptr, false},
      {"Equal", 3, 3, true},
      {"Equal", -3, 3, false},
      {"NotEqual", 2, 3, true},
      {"NotEqual", 3, 3, false},
      {"Greater", 1, nullptr, true},
      {"Greater", 0, nullptr, false},
      {"Greater", -1, nullptr, false},
      {"GreaterOrEqual", 3, 3, true},
      {"GreaterOrEqual", 2, 3, false},
      {"Less", -1, nullptr, true},
      {"Less", 0, nullptr, false},
      {"LessOrEqual", 3, 3, true},
      {"LessOrEqual", 4, 3, false},
      {"Greater", 5, Var("Limit"), true},
      {"Greater", 4, Var("Limit"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " " << c.comparison << " " << c.compareTo);
    json check = {{"type", "CheckInteger"}, {"Value", Var("Count")}};
    if (!c.comparison.is_null()) check["Comparison"] = c.comparison;
    if (!c.compareTo.is_null()) check["CompareTo"] = c.compareTo;
    // Limit is declared for every row, though only the bound ones read it, so that one graph
    // serves the whole table.
    auto& owner = Play(
        {{"variables", {{"Count", {{"type", "int"}, {"value", c.value}}}, {"Limit", {{"type", "int"}, {"value", 4}}}}},
         {"states", {{{"name", "A"}, {"transitions", {{{"to", "B"}, {"conditions", {check}}}}}}, {{"name", "B"}}}}});
    World.Frames(1);
    EXPECT_EQ(owner.GetGraph().CurrentStateName(), c.holds ? "B" : "A");
  }
}

TEST_F(GraphRuntime, CheckIntegerFollowsItsVariableFrameByFrame) {
  auto& owner = Play({{"variables", {{"Shakes", {{"type", "int"}}}}},
                      {"states",
                       {{{"name", "A"},
                         {"transitions",
                          {{{"to", "B"},
                            {"conditions",
                             {{{"type", "CheckInteger"},
                               {"Value", Var("Shakes")},
                               {"Comparison", "GreaterOrEqual"},
                               {"CompareTo", 2}}}}}}}},
                        {{"name", "B"}}}}});
  // The same graph is kept while the variable grows, so 0 and 1 must be checked anew and rejected
  // before 2 meets the limit.
  for (int shakes = 0; shakes < 2; ++shakes) {
    ASSERT_TRUE(owner.SetParameter("Shakes", shakes));
    World.Frames(1);
    EXPECT_EQ(owner.GetGraph().CurrentStateName(), "A") << shakes << " shakes";
  }
  ASSERT_TRUE(owner.SetParameter("Shakes", 2));
  World.Frames(1);
  EXPECT_EQ(owner.GetGraph().CurrentStateName(), "B");
}

// Needs no fixture: the condition is built directly, outside a graph, because a description uses
// only the task's own settings.
TEST(CheckInteger, DescriptionShowsTheOperator) {
  struct Case {
    IntComparison comparison;
    const char* description;
  };
  for (const Case& c : {Case{IntComparison::Equal, "Shakes == 2"}, Case{IntComparison::NotEqual, "Shakes != 2"},
                        Case{IntComparison::Greater, "Shakes > 2"}, Case{IntComparison::GreaterOrEqual, "Shakes >= 2"},
                        Case{IntComparison::Less, "Shakes < 2"}, Case{IntComparison::LessOrEqual, "Shakes <= 2"}}) {
    CheckInteger check;
    // Binding by name is enough for the text, which shows the variable's name rather than a value;
    // the fixed 2 below shows as itself, giving "Shakes >= 2" for GreaterOrEqual.
    check.Value.Bind("Shakes");
    check.Comparison = c.comparison;
    check.CompareTo = GraphParam<int>(2);
    EXPECT_EQ(check.Description(), c.description);
  }
}

}  // namespace
}  // namespace GraphTesting
