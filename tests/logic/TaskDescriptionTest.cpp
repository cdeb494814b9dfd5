// The description texts of the level-logic tasks, as the graph dump shows them: a bound parameter
// shows its variable's name, a fixed one its value.
#include "tests/logic/TaskLevel.h"

#include <gtest/gtest.h>

namespace LogicTesting {
namespace {

using nlohmann::json;

// One row of the table: a task written as JSON and the text its Description() has to return. A new
// task type is covered by adding a row, as long as the names it uses exist among the variables and
// nodes that the test builds.
struct DescriptionCase {
  // Decides where the task is placed. True puts it among a transition's conditions, false among a
  // state's actions. The same flag later picks the place it is read back from, so a wrong value
  // breaks the row.
  bool Condition;
  const char* Task;
  const char* Expected;
};

// The row's position is its identity: row i becomes state S-i and is read back from built[i]. Two
// bound parameters are shown by value rather than by name. SetIdComponent with Count gives "Set 5
// to Apple", while SetIntToTextLabel with the same variable gives "Set Count to Label".
// EnableMonoBehavior turns its flag into a word, so Flag, which holds false, gives "Disable
// Behaviour". Rows that omit a member pin its default: RubCondition without RubRequired shows 1,
// and EnableMonoBehavior without enable shows Enable.
const DescriptionCase Cases[] = {
    {true, R"({"type": "IsReady", "IsReadyObject": "Apple"})", "IsReady"},
    {true, R"({"type": "IsReadyArray", "IsReadyObjects": [{"Object": "Apple"}, {"Object": {"var": "Target"}}]})",
     "IsReadyArray"},
    {true, R"({"type": "GameObjectActive", "GameObject": "Apple", "Reverse": true})", "Apple is not active"},
    {true, R"({"type": "GameObjectActive", "GameObject": {"var": "Node"}})", "Node is active"},
    {true, R"({"type": "CompareIdComponent", "Object1": "Apple", "Object2": {"var": "Target"}})",
     "Compare Apple to Target"},
    {true, R"({"type": "DragDropCondition", "DragDropObject": {"var": "Dragged"}})", "Dragged event"},
    {true, R"({"type": "DragDropCondition", "DragDropObject": "Picture", "ResetTrigger": true})", "Picture event"},
    {true, R"({"type": "RectTransformInArea", "RectTransform": "Apple", "CheckAreaMin": [-10, -20.5],
               "CheckAreaMax": [10, 20]})",
     "Apple position in '(-10, -20.5)' - '(10, 20)'"},
    {true, R"({"type": "RectTransformsClose", "RectTransform1": "Apple", "RectTransform2": {"var": "Target"},
               "CheckDistance": 12.5})",
     "Apple to Target distance < 12.5"},
    {true, R"({"type": "RectTransformsClose", "RectTransform1": "Apple", "RectTransform2": "Basket",
               "CheckDistance": {"var": "Distance"}})",
     "Apple to Basket distance < Distance"},
    {true, R"({"type": "ScreenOrientationCondition", "Orientation": "LandscapeLeft"})",
     "Device orientation is LandscapeLeft"},
    {true, R"({"type": "TextValueCondition", "Text": "Label", "CheckValue": "42"})", "Label text is 42"},
    {true, R"({"type": "TextValueCondition", "Text": {"var": "Counter"}, "CheckValue": {"var": "Word"}})",
     "Counter text is Word"},
    {true, R"({"type": "CompareSiblingIndex", "Transform1": "Apple", "Transform2": "Basket", "Less": true})",
     "Apple index < Basket"},
    {true, R"({"type": "CompareSiblingIndex", "Transform1": "Apple", "Transform2": {"var": "Node"}, "Less": false})",
     "Apple index > Node"},
    {true, R"({"type": "AllGameObjectsDisabled", "GameObjects": ["Apple", {"var": "Node"}]})",
     "AllGameObjectsDisabled"},
    {true, R"({"type": "DragHoverCondition", "DragHoverObject": "Hover"})", "Hover hover event"},
    {true, R"({"type": "DragHoverCondition", "DragHoverObject": "Hover", "Release": true})",
     "Hover hover release event"},
    {true, R"({"type": "RubCondition", "RubObject": "Pad"})", "Pad rubbed > 1"},
    {true, R"({"type": "RubCondition", "RubObject": "Pad", "RubRequired": {"var": "Distance"}})",
     "Pad rubbed > Distance"},
    {true, R"({"type": "SwipeCondition", "SwipeObject": "Car", "PartRequired": 0.5, "Less": true})",
     "Car swiped < 0.5"},
    {true, R"({"type": "PersistentSwipeCondition", "SwipeObject": "Slider", "PartRequired": 0.25})",
     "Slider swiped > 0.25"},
    {true, R"({"type": "ClearWindowConfition", "ImageDrawer": "Window", "TargetClearState": 0.9})",
     "ClearWindowConfition"},
    {false, R"({"type": "GameWinEvent"})", "GameWinEvent"},
    {false, R"({"type": "LevelComplete"})", "Level Complete"},
    {false, R"({"type": "EnableMonoBehavior", "behavior": {"node": "Label", "type": "TextLabel"}, "enable": false})",
     "Disable Label"},
    {false, R"({"type": "EnableMonoBehavior", "behavior": "Label"})", "Enable Label"},
    {false, R"({"type": "EnableMonoBehavior", "behavior": {"var": "Behaviour"}, "enable": {"var": "Flag"}})",
     "Disable Behaviour"},
    {false, R"({"type": "InvertReadyValue", "RectTransform": "Apple"})", "InvertReadyValue"},
    {false, R"({"type": "SetIsReadyValue", "RectTransform": "Apple", "Value": true})", "SetIsReadyValue"},
    {false, R"({"type": "SetIdComponent", "IdComponent": "Apple", "Value": {"var": "Count"}})", "Set 5 to Apple"},
    {false, R"({"type": "SetIdComponent", "IdComponent": {"var": "Target"}, "Value": -3})", "Set -3 to Target"},
    {false, R"({"type": "SetLocalPosition", "RectTransform": "Apple", "LocalPosition": [1, 2, 3]})",
     "SetLocalPosition"},
    {false, R"({"type": "SetPosition", "RectTransform": "Apple", "Target": "Basket"})", "SetPosition"},
    {false, R"({"type": "CopyRectTransformValuesFromObject", "CurrentObject": "Apple", "CopyFrom": "Basket"})",
     "CopyRectTransformValuesFromObject"},
    {false, R"({"type": "DragAndPointerSettings", "RectTransform": "Apple", "CanDrag": true})",
     "DragAndPointerSettings"},
    {false, R"({"type": "SaveRectTransform", "GameObject": "Apple", "SaveTo": {"var": "Target"}})",
     "Save Apple to Target"},
    {false, R"({"type": "SetParentRectTransform", "Object": "Apple", "Target": "Basket"})", "SetParentRectTransform"},
    {false, R"({"type": "SetSpriteToRectTransform", "Object": "Apple", "Sprite": {"emoji": "🍎"}})",
     "SetSpriteToRectTransform"},
    {false, R"({"type": "SetIntToTextLabel", "Text": "Label", "Value": {"var": "Count"}})", "Set Count to Label"},
    {false, R"({"type": "SetIntToTextLabel", "Text": {"var": "Counter"}, "Value": 7})", "Set 7 to Counter"},
    {false, R"({"type": "SetAsFirstSibling", "RectTransform": "Apple"})", "SetAsFirstSibling"},
    {false, R"({"type": "SetLastSibling", "RectTransform": "Apple"})", "SetLastSibling"},
    {false, R"({"type": "SetSiblingIndex", "RectTransform": "Apple", "Value": 2})", "SetSiblingIndex"},
    {false, R"({"type": "WaitDragging", "DragDropObject": "Picture"})", "Wait for Picture drag"},
    {false, R"({"type": "MoveAnchorPosition", "RectTransform": "Apple", "MoveTo": {"var": "Target"}})",
     "Move Apple to Target"},
    {false, R"({"type": "ShowMistake", "marker": "Marker", "target": {"var": "Node"}})", "Show Marker at Node"},
};

class TaskDescriptions : public TaskLevel {};

// Builds one graph holding a state per row, loads it once and compares the descriptions. The level
// is loaded but not attached, so the graph does not run and the variables keep the values given
// here.
TEST_F(TaskDescriptions, EachTaskShowsItsDescriptionText) {
  json states = json::array();
  for (std::size_t i = 0; i < std::size(Cases); ++i) {
    // Malformed JSON throws here, so a typing error in a row ends the test before a level is
    // loaded.
    const json task = json::parse(Cases[i].Task);
    json state = {{"name", "S" + std::to_string(i)}};
    // A condition needs a transition to sit in. It leads to S0, which exists because the table has
    // at least one row, and since nothing runs, the target has no other effect. The explicit
    // json::array calls keep a single task as a list of one; plain braces around one JSON value
    // can collapse to that value.
    if (Cases[i].Condition)
      state["transitions"] = json::array({{{"to", "S0"}, {"conditions", json::array({task})}}});
    else
      state["actions"] = json::array({task});
    states.push_back(state);
  }
  // The variable names differ from the values they hold, so a text that printed the wrong one
  // would fail. Target holds Basket, for example, and "Compare Apple to Target" cannot be mistaken
  // for the fixed name. Target and Node both hold Basket but have different types, UiRect and
  // SceneNode, to suit the parameters they are bound to.
  const json variables = {{"Target", {{"type", "UiRect"}, {"value", "Basket"}}},
                          {"Node", {{"type", "SceneNode"}, {"value", "Basket"}}},
                          {"Dragged", {{"type", "DragDropObject"}, {"value", "Picture"}}},
                          {"Counter", {{"type", "TextLabel"}, {"value", "Label"}}},
                          {"Behaviour", {{"type", "Component"}, {"value", "Label"}}},
                          {"Count", {{"type", "int"}, {"value", 5}}},
                          {"Distance", {{"type", "float"}, {"value", 3}}},
                          {"Word", {{"type", "string"}, {"value", "yes"}}},
                          {"Flag", {{"type", "bool"}, {"value", false}}}};
  // Supplies the nodes that the rows and variables name, with the component that the task's
  // parameter asks for, such as a RubArea on Pad or a DragDropObject on Picture. A row that names
  // a new node needs an entry here. The positions play no part in the expected texts.
  const json children = {NodeAt("Apple", 0, 0),
                         NodeAt("Basket", 100, 0),
                         NodeAt("Label", 0, 100, {{{"type", "TextLabel"}}}),
                         NodeAt("Picture", 0, -100, {{{"type", "DragDropObject"}}}),
                         NodeAt("Hover", 0, -200, {{{"type", "DragHoverObject"}}}),
                         NodeAt("Pad", 0, 0, {{{"type", "RubArea"}}}),
                         NodeAt("Car", 0, 0, {{{"type", "HorizontalSwipeObject"}}}),
                         NodeAt("Slider", 0, 0, {{{"type", "PersistentSwipe"}}}),
                         NodeAt("Window", 0, 0, {{{"type", "RawImage"}}, {{"type", "DirtImageDrawer"}}}),
                         NodeAt("Marker", 0, 0, {{{"type", "UserMistakeMarker"}}})};
  auto loaded = Load({{"variables", variables}, {"states", states}}, children);
  // The message reads the first error, and the macro evaluates it only when the load has failed.
  ASSERT_TRUE(loaded.Ok()) << loaded.Errors.front().ToString();
  // This reference points into the graph owned by the loaded node, so loaded has to stay alive
  // until the last comparison.
  const auto& built = loaded.Value->GetComponent<Engine::GraphOwner>()->GetGraph().States();
  // Stops the test if the counts differ, because the loop below indexes built by table position
  // and would otherwise read past its end.
  ASSERT_EQ(built.size(), std::size(Cases));
  for (std::size_t i = 0; i < std::size(Cases); ++i) {
    // Both branches are cast to the common base so that the conditional expression yields one
    // reference type and the task is not copied.
    const Engine::GraphTask& task = Cases[i].Condition
                                        ? static_cast<const Engine::GraphTask&>(*built[i].Transitions[0].Conditions[0])
                                        : static_cast<const Engine::GraphTask&>(*built[i].Actions[0]);
    // An EXPECT rather than an ASSERT, so one wrong text does not hide later ones. The row's JSON
    // is printed to show which task failed.
    EXPECT_EQ(task.Description(), Cases[i].Expected) << Cases[i].Task;
  }
}

}  // namespace
}  // namespace LogicTesting
