// Graphs are content: every fault of a graph is a load error naming the file and the JSON path, and
// a good graph renders its tasks' descriptions in the dump.
#include "platform/graph/GraphDump.h"
#include "tests/platform/graph/GraphTestTasks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
// GoogleTest finds this by argument-dependent lookup, so it must sit in ContentError's own
// namespace. It makes a failed match print the error's text instead of its raw bytes.
inline void PrintTo(const ContentError& error, std::ostream* out) { *out << error.ToString(); }
}  // namespace Engine

namespace GraphTesting {
namespace {

using nlohmann::json;

// One faulty graph and the single error it must produce. Pointer is relative to the graph, and
// Message is compared as a whole, so rewording a loader message means changing its row here.
struct BadGraph {
  // Names the row in GoogleTest's output; without it the parameter would be printed as bytes.
  friend void PrintTo(const BadGraph& bad, std::ostream* out) { *out << bad.What; }
  const char* What;
  const char* Graph;  // the "_graph" member
  const char* Pointer;
  const char* Message;
};

// Load makes the GraphOwner the first component of the root, so a graph's errors start with this
// path. A Pointer of "/states/1/name" is thus expected as
// "/root/components/0/_graph/states/1/name". Changing the file layout in Load means changing this
// too.
constexpr const char* Base = "/root/components/0/_graph";

// Each row must be well-formed JSON, because the fault under test lies in the graph's meaning and
// json::parse would throw on broken syntax before the loader saw it.
const BadGraph BadGraphs[] = {
    {"unknown task", R"({"states": [{"name": "A", "actions": [{"type": "Jump"}]}]})", "/states/0/actions/0/type",
     "unknown action \"Jump\""},
    {"condition among actions", R"({"states": [{"name": "A", "actions": [{"type": "Flag"}]}]})",
     "/states/0/actions/0/type", "\"Flag\" is not an action"},
    {"parameter of the wrong type", R"({"states": [{"name": "A", "actions": [{"type": "Step", "Counter": "three"}]}]})",
     "/states/0/actions/0/Counter", "expected a whole number, found string"},
    {"binding to a missing variable",
     R"({"states": [{"name": "A", "actions": [{"type": "Step", "Counter": {"var": "Nope"}}]}]})",
     "/states/0/actions/0/Counter/var", "no variable \"Nope\" in this graph"},
    {"binding to a variable of another type",
     R"({"variables": {"Flag": {"type": "bool"}},
         "states": [{"name": "A", "actions": [{"type": "Step", "Counter": {"var": "Flag"}}]}]})",
     "/states/0/actions/0/Counter/var", "variable \"Flag\" is a bool, this parameter needs a int"},
    {"binding a plain field", R"({"variables": {"L": {"type": "string"}},
         "states": [{"name": "A", "actions": [{"type": "Step", "Label": {"var": "L"}}]}]})",
     "/states/0/actions/0/Label", "expected text, found object"},
    {"binding with extra members",
     R"({"variables": {"C": {"type": "int"}},
         "states": [{"name": "A", "actions": [{"type": "Step", "Counter": {"var": "C", "x": 1}}]}]})",
     "/states/0/actions/0/Counter", "a binding is {\"var\": name} with no other members"},
    {"unknown task member", R"({"states": [{"name": "A", "actions": [{"type": "Step", "Speed": 2}]}]})",
     "/states/0/actions/0/Speed", "Step has no field \"Speed\""},
    {"transition to a missing state", R"({"states": [{"name": "A", "transitions": [{"to": "B"}]}]})",
     "/states/0/transitions/0/to", "no state \"B\""},
    {"two states with one name", R"({"states": [{"name": "A"}, {"name": "A"}]})", "/states/1/name",
     "a second state named \"A\""},
    {"unknown variable type", R"({"variables": {"X": {"type": "Colour"}}})", "/variables/X/type",
     "unknown variable type \"Colour\""},
    {"variable value of the wrong type", R"({"variables": {"X": {"type": "float", "value": true}}})",
     "/variables/X/value", "expected a number, found boolean"},
    {"object variable naming a missing node", R"({"variables": {"X": {"type": "SceneNode", "value": "Nowhere"}}})",
     "/variables/X/value", "no node \"Nowhere\""},
    {"start naming a missing state", R"({"start": "Z", "states": [{"name": "A"}]})", "/start", "no state \"Z\""},
    {"unknown graph member", R"({"state": []})", "/state", "unknown graph member \"state\""},
    {"unknown comparison",
     R"({"variables": {"N": {"type": "int"}}, "states": [{"name": "A", "transitions": [{"to": "A",
         "conditions": [{"type": "CheckInteger", "Value": {"var": "N"}, "Comparison": "Bigger"}]}]}]})",
     "/states/0/transitions/0/conditions/0/Comparison", "IntComparison has no value \"Bigger\""},
    {"invert that is not a flag",
     R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"type": "Flag", "invert": 1}]}]}]})",
     "/states/0/transitions/0/conditions/0/invert", "expected true or false, found number"},
};

// Adds GetParam to the usual fixture. GoogleTest builds a new fixture for each row, so no level
// text, registered type or journal carries over from one fault to the next.
class GraphLoad : public GraphFixture, public ::testing::WithParamInterface<BadGraph> {};

TEST_P(GraphLoad, FaultIsALoadErrorWithFileAndPath) {
  const BadGraph& bad = GetParam();
  auto loaded = Load(json::parse(bad.Graph));
  ASSERT_FALSE(loaded.Ok()) << bad.What;
  const Engine::ContentError expected{"level.json", std::string(Base) + bad.Pointer, bad.Message};
  // Looks for the error anywhere in the list, since one fault may bring further errors with it.
  // File, path and message must all agree within a single entry.
  EXPECT_THAT(loaded.Errors, ::testing::Contains(expected))
      << bad.What << ": first error " << loaded.Errors.front().ToString();
}

// Test names end in the row's index, so inserting a row in the middle renumbers the tests after
// it.
INSTANTIATE_TEST_SUITE_P(Faults, GraphLoad, ::testing::ValuesIn(BadGraphs));

/// A component with a bindable field, to show that bindings live only inside graphs.
class ParamHolder : public Engine::Component {
 public:
  // The same parameter type that graph tasks use, here on an ordinary component that has no graph
  // variables to bind to.
  Engine::GraphParam<int> Value;
};

TEST_F(GraphFixture, BindingOutsideAGraphIsALoadError) {
  Types.Component<ParamHolder>("ParamHolder").Field("Value", &ParamHolder::Value);
  // Written out by hand because Load would wrap the text in a GraphOwner, and the point here is a
  // binding with no graph around it.
  Library.SetFileText("level.json", R"({"root": {"components": [{"type": "ParamHolder", "Value": {"var": "X"}}]}})");
  auto loaded = Library.LoadScene("level.json", World);
  ASSERT_FALSE(loaded.Ok());
  // The path runs down to "var", the member that makes the value a binding, rather than stopping
  // at the field.
  EXPECT_EQ(loaded.Errors.front().ToString(),
            "level.json: /root/components/0/Value/var: a binding to \"X\" outside a graph's states");
}

TEST_F(GraphFixture, DumpShowsEveryStateWithItsTasksDescriptions) {
  // The owner sits on a child node so that the dump has a path to show, "Level/Logic". The start
  // state is listed second, and its two transitions cover the forms with and without conditions.
  Library.SetFileText("level.json", R"({"root": {"name": "Level", "children": [{"name": "Logic", "components": [
      {"type": "GraphOwner", "_graph": {
        "variables": {"Ready": {"type": "bool", "value": true}, "Target": {"type": "SceneNode", "value": ""}},
        "start": "Wait",
        "states": [
          {"name": "Win", "actions": [{"type": "Step", "Label": "win"}]},
          {"name": "Wait", "actions": [{"type": "Hold", "Label": "hold", "Done": false}],
           "transitions": [{"to": "Win", "conditions": [{"type": "Flag", "Value": {"var": "Ready"}},
                                                        {"type": "Flag", "Value": false, "invert": true}]},
                           {"to": "Win"}]}]}}]}]}})");
  auto dumped = Engine::DumpGraphFile(Library, "level.json");
  ASSERT_TRUE(dumped.Ok()) << dumped.Errors.front().ToString();
  // States keep their file order, with "(start)" marking the one named by "start". Step and Hold
  // define no Description and appear under their type names. Flag's text shows a bound value by
  // its variable's name and a fixed one by its value, so the first transition reads "Ready is set"
  // and, for the inverted false, "not (false is set)". The comparison is exact, including
  // indentation and the last newline.
  EXPECT_EQ(dumped.Value,
            "level.json:\n"
            "GraphOwner on \"Level/Logic\"\n"
            "  variable Ready: bool = true\n"
            "  variable Target: SceneNode = Level\n"
            "  state \"Win\"\n"
            "    action: Step\n"
            "  state \"Wait\" (start)\n"
            "    action: Hold\n"
            "    transition to \"Win\" when: Ready is set and not (false is set)\n"
            "    transition to \"Win\" when the actions have ended\n");
}

TEST_F(GraphFixture, DumpOfABrokenFileGivesItsLoadErrors) {
  // A number where the list of states belongs makes the load itself fail, so there is no graph to
  // describe and the dump has to hand on the loader's error with its file and path.
  Library.SetFileText("level.json", R"({"root": {"components": [{"type": "GraphOwner", "_graph": {"states": 3}}]}})");
  auto dumped = Engine::DumpGraphFile(Library, "level.json");
  ASSERT_FALSE(dumped.Ok());
  EXPECT_EQ(dumped.Errors.front().ToString(),
            "level.json: /root/components/0/_graph/states: expected a list of states, found number");
}

}  // namespace
}  // namespace GraphTesting
