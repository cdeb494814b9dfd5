// The level-logic actions: markers with their error log lines, placement, labels, sprites, switches
// and the level win, each run by a graph loaded from content.
#include "input/DragAndPointerEvents.h"
#include "logic/IdComponent.h"
#include "logic/IsReadyComponent.h"
#include "logic/UserMistakeMarker.h"
#include "logic/WaitDragging.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "tests/logic/TaskLevel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace LogicTesting {
namespace {

using Engine::LogLevel;
using nlohmann::json;

// Runs each action the way a level does: RunActions puts the actions into a graph, Play loads that
// graph beside a few nodes, and the test reads the nodes, the log and the graph's state name.
// Actions that end at once have already run when Play returns, so many checks need no extra
// frames. A Trace action placed last writes 1 to the Label, which shows that the graph got past
// the action before it, and the state name Done shows that the whole list finished. A test that
// builds several levels destroys the old one before the next Play, since paths and Owner refer to
// the current level.
class Actions : public TaskLevel {};

/// Leaves a trace that the graph went on after the action under test: the Label's text becomes "on".
json Trace() { return {{"type", "SetIntToTextLabel"}, {"Text", "Label"}, {"Value", 1}}; }

// Task is one action as JSON text, and Line is the whole error line it must write, compared
// exactly.
struct MissingMarkerCase {
  const char* Task;
  const char* Line;
};

// The rows come in pairs that reach the same Bare node in two ways. Through the variable, the line
// starts with the variable's name, as in "Picked doesn't contain IsReadyComponent". With the node
// given directly there is no variable name to print, so the line starts with the space.
const MissingMarkerCase MissingMarkers[] = {
    {R"({"type": "SetIsReadyValue", "RectTransform": {"var": "Picked"}, "Value": true})",
     "Picked doesn't contain IsReadyComponent"},
    {R"({"type": "SetIsReadyValue", "RectTransform": "Bare", "Value": true})", " doesn't contain IsReadyComponent"},
    {R"({"type": "InvertReadyValue", "RectTransform": {"var": "Picked"}})", "Picked doesn't contain IsReadyComponent"},
    {R"({"type": "InvertReadyValue", "RectTransform": "Bare"})", " doesn't contain IsReadyComponent"},
    {R"({"type": "DragAndPointerSettings", "RectTransform": {"var": "Picked"}, "CanDrag": true})",
     "Picked doesn't contain DragAndPointerEvents component"},
    {R"({"type": "DragAndPointerSettings", "RectTransform": "Bare"})",
     " doesn't contain DragAndPointerEvents component"},
};

TEST_F(Actions, MissingComponentWritesTheErrorLineWithTheBoundVariableNameAndTheGraphGoesOn) {
  for (const auto& c : MissingMarkers) {
    // Made anew for each row and before Play, so the log holds only this row's lines.
    Engine::LogCapture log;
    Play(RunActions({json::parse(c.Task), Trace()}, {{"Picked", {{"type", "UiRect"}, {"value", "Bare"}}}}),
         {NodeAt("Bare", 0, 0), NodeAt("Label", 0, 0, {{{"type", "TextLabel"}}})});
    // ElementsAre with one entry also fails on a second error, so the action must complain exactly
    // once.
    EXPECT_THAT(log.Errors(), ::testing::ElementsAre(c.Line)) << c.Task;
    EXPECT_EQ(At("Label").GetComponent<Engine::TextLabel>()->Text(), "1") << c.Task;
    EXPECT_EQ(Owner().GetGraph().CurrentStateName(), "Done");
    World.DestroyImmediate(*Level);
  }
}

TEST_F(Actions, MarkersAreSetFlippedAndNumberedInOrder) {
  Engine::LogCapture log;
  // The order matters for A: the first action makes it ready and the third flips it back to not
  // ready. B starts ready and is flipped once, so both end up false.
  Play(
      RunActions({{{"type", "SetIsReadyValue"}, {"RectTransform", "A"}, {"Value", true}},
                  {{"type", "InvertReadyValue"}, {"RectTransform", "B"}},
                  {{"type", "InvertReadyValue"}, {"RectTransform", "A"}},
                  {{"type", "SetIdComponent"}, {"IdComponent", "A"}, {"Value", Var("Number")}},
                  {{"type", "SetIdComponent"}, {"IdComponent", "Bare"}, {"Value", 9}},
                  {{"type", "DragAndPointerSettings"}, {"RectTransform", "A"}, {"CanDrag", false}}},
                 {{"Number", {{"type", "int"}, {"value", -4}}}}),
      {NodeAt(
           "A", 0, 0,
           {{{"type", "IsReadyComponent"}}, {{"type", "IdComponent"}, {"_id", 1}}, {{"type", "DragAndPointerEvents"}}}),
       NodeAt("B", 0, 0, {{{"type", "IsReadyComponent"}, {"_isReady", true}}}), NodeAt("Bare", 0, 0)});
  EXPECT_FALSE(At("A").GetComponent<Vexalo::IsReadyComponent>()->Ready());
  EXPECT_FALSE(At("B").GetComponent<Vexalo::IsReadyComponent>()->Ready());
  // The bound variable's -4 has replaced the authored id of 1.
  EXPECT_EQ(At("A").GetComponent<Vexalo::IdComponent>()->Id(), -4);
  EXPECT_FALSE(At("A").GetComponent<Vexalo::DragAndPointerEvents>()->CanDrag());
  // Checks all lines and not just errors. Unlike SetIsReadyValue, SetIdComponent passes over Bare,
  // which lacks the component, without a word.
  EXPECT_TRUE(log.Lines().empty()) << "SetIdComponent without IdComponent is silent";
  EXPECT_EQ(Owner().GetGraph().CurrentStateName(), "Done");
}

TEST_F(Actions, NegativeNumberIsWrittenInDecimal) {
  Play(RunActions({{{"type", "SetIntToTextLabel"}, {"Text", "Label"}, {"Value", Var("Score")}}},
                  {{"Score", {{"type", "int"}, {"value", -12}}}}),
       {NodeAt("Label", 0, 0, {{{"type", "TextLabel"}}})});
  EXPECT_EQ(At("Label").GetComponent<Engine::TextLabel>()->Text(), "-12");
}

// Gives all eight flags the same value, so one pair of tests covers copying nothing and copying
// everything.
json CopyTask(bool flags) {
  json task = {{"type", "CopyRectTransformValuesFromObject"}, {"CurrentObject", "To"}, {"CopyFrom", "From"}};
  for (const char* flag :
       {"Position", "SizeDelta", "AnchoredPosition", "AnchorMin", "AnchorMax", "Pivot", "Rotation", "LocalScale"})
    task[flag] = flags;
  return task;
}

// From is set apart from To on purpose: its pivot is (0, 1) against (0.5, 0.5), its rotation 30
// against 0 and its scale (2, 3) against 1. With equal values a skipped copy would go unnoticed.
json CopyScene() {
  return {NodeAt("To", 10, 20),
          {{"name", "From"},
           {"rect",
            {{"anchorMin", {0.2, 0.3}},
             {"anchorMax", {0.2, 0.3}},
             {"pivot", {0, 1}},
             {"anchoredPosition", {-50, 70}},
             {"sizeDelta", {33, 44}},
             {"rotation", 30},
             {"scale", {2, 3}}}}}};
}

TEST_F(Actions, CopyWithEveryFlagOffChangesNothing) {
  Play(RunActions({CopyTask(false)}), CopyScene());
  const Engine::UiRect& to = Rect("To");
  EXPECT_EQ(to.AnchoredPosition(), (Engine::Vector2{10, 20}));
  EXPECT_EQ(to.SizeDelta(), Engine::UiRect::DefaultSizeDelta);
  EXPECT_EQ(to.Pivot(), (Engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(to.LocalScale(), Engine::Vector3::One());
  EXPECT_FLOAT_EQ(to.WorldRotationZ(), 0.0f);
  // An action with nothing to copy still succeeds and lets the state finish.
  EXPECT_EQ(Owner().GetGraph().CurrentStateName(), "Done");
}

TEST_F(Actions, CopyWithEveryFlagTakesTheWholePlacement) {
  Play(RunActions({CopyTask(true)}), CopyScene());
  const Engine::UiRect& to = Rect("To");
  const Engine::UiRect& from = Rect("From");
  EXPECT_EQ(to.AnchoredPosition(), from.AnchoredPosition());
  EXPECT_EQ(to.SizeDelta(), from.SizeDelta());
  EXPECT_EQ(to.AnchorMin(), from.AnchorMin());
  EXPECT_EQ(to.AnchorMax(), from.AnchorMax());
  EXPECT_EQ(to.Pivot(), from.Pivot());
  EXPECT_EQ(to.LocalScale(), from.LocalScale());
  EXPECT_NEAR(to.WorldRotationZ(), 30.0f, 1e-4f);
  // Both nodes are children of the level root, so equal anchors, pivot and anchored position must
  // also put them at the same world point. The tolerance leaves room for float rounding.
  EXPECT_NEAR(to.WorldPosition().x, from.WorldPosition().x, 1e-3f);
  EXPECT_NEAR(to.WorldPosition().y, from.WorldPosition().y, 1e-3f);
}

TEST_F(Actions, SavedElementIsReadByLaterTasksThroughTheVariable) {
  // Chosen is declared without a value, and the first action fills it while the state runs.
  // SetPosition can find Star only if its parameter is read when the action starts, not when the
  // level loads.
  Play(RunActions({{{"type", "SaveRectTransform"}, {"GameObject", "Star"}, {"SaveTo", Var("Chosen")}},
                   {{"type", "SetPosition"}, {"RectTransform", "Mover"}, {"Target", Var("Chosen")}},
                   {{"type", "SetLocalPosition"}, {"RectTransform", "Other"}, {"LocalPosition", Var("Spot")}}},
                  {{"Chosen", {{"type", "UiRect"}}}, {"Spot", {{"type", "Vector3"}, {"value", {5, 6, 7}}}}}),
       {NodeAt("Star", 120, -80), NodeAt("Mover", 0, 0), NodeAt("Other", 0, 0)});
  auto chosen = Owner().GetParameter<Engine::Ref<Engine::UiRect>>("Chosen");
  ASSERT_TRUE(chosen.has_value());
  // The variable refers to the Star element itself, not to a copy of its placement.
  EXPECT_EQ(chosen->Get(), &Rect("Star"));
  EXPECT_EQ(Rect("Mover").WorldPosition(), Rect("Star").WorldPosition());
  EXPECT_EQ(Rect("Other").LocalPosition(), (Engine::Vector3{5, 6, 7}));
}

TEST_F(Actions, ReparentingKeepsTheWorldPosition) {
  // Box is moved to (-100, 10) and turned by 90 degrees, so merely keeping Apple's local offset of
  // (40, 50) would shift it on screen. The action has to work out a new local placement.
  Play(RunActions({{{"type", "SetParentRectTransform"}, {"Object", "Apple"}, {"Target", "Box"}}}),
       {NodeAt("Apple", 40, 50), {{"name", "Box"}, {"rect", {{"anchoredPosition", {-100, 10}}, {"rotation", 90}}}}});
  // The path through Box proves the new parent, and the assert keeps the next line from
  // dereferencing null.
  ASSERT_NE(Level->Find("Box/Apple"), nullptr);
  const Engine::Vector3 world = Engine::UiRect::Of(*Level->Find("Box/Apple")).WorldPosition();
  EXPECT_NEAR(world.x, 40.0f, 1e-3f);
  EXPECT_NEAR(world.y, 50.0f, 1e-3f);
}

TEST_F(Actions, SiblingOrderActions) {
  // Traced from A B C D: sending A last gives B C D A, putting C first gives C B D A, and moving D
  // to index 1 gives C D B A.
  Play(RunActions({{{"type", "SetLastSibling"}, {"RectTransform", "A"}},
                   {{"type", "SetAsFirstSibling"}, {"RectTransform", "C"}},
                   {{"type", "SetSiblingIndex"}, {"RectTransform", "D"}, {"Value", 1}}}),
       {NodeAt("A", 0, 0), NodeAt("B", 0, 0), NodeAt("C", 0, 0), NodeAt("D", 0, 0)});
  std::vector<std::string> order;
  for (const auto* child : Level->Children()) order.push_back(child->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"C", "D", "B", "A"}));
}

TEST_F(Actions, SpriteAndSwitches) {
  // The sprite is set while the Image is still disabled, and the last action then enables it. That
  // action leaves out "enable", so the check on Image also shows that the flag defaults to true.
  Play(RunActions({{{"type", "SetSpriteToRectTransform"},
                    {"Object", "Picture"},
                    {"Sprite", {{"emoji", "🍎"}, {"name", "apple"}}}},
                   {{"type", "EnableMonoBehavior"},
                    {"behavior", {{"node", "Label"}, {"type", "TextLabel"}}},
                    {"enable", false}},
                   {{"type", "EnableMonoBehavior"}, {"behavior", Var("Off")}}},
                  {{"Off", {{"type", "Component"}, {"value", {{"node", "Picture"}, {"type", "Image"}}}}}}),
       {NodeAt("Picture", 0, 0, {{{"type", "Image"}, {"enabled", false}}}),
        NodeAt("Label", 0, 0, {{{"type", "TextLabel"}}})});
  const auto* image = At("Picture").GetComponent<Engine::Image>();
  ASSERT_NE(image->GetSprite(), nullptr);
  EXPECT_EQ(image->GetSprite()->Name(), "apple");
  EXPECT_TRUE(image->Enabled());
  EXPECT_FALSE(At("Label").GetComponent<Engine::TextLabel>()->Enabled());
}

TEST_F(Actions, LevelCompleteAndGameWinEventRaiseOnLevelWinOnceEach) {
  // The hub lives in the world and not in the level, so it and its listener outlast
  // DestroyImmediate and count the wins of both levels.
  auto& hubNode = World.CreateNode("Hub");
  auto& hub = hubNode.AddComponent<Vexalo::GameEvents>();
  int wins = 0;
  Engine::Connections kept;
  kept.push_back(hub.OnLevelWin.Add([&] { ++wins; }));
  Play(RunActions({{{"type", "LevelComplete"}}}), json::array());
  // The extra frames would bring out an action that raises the win again on later updates.
  World.Frames(5);
  EXPECT_EQ(wins, 1);
  World.DestroyImmediate(*Level);
  Play(RunActions({{{"type", "GameWinEvent"}}}), json::array());
  World.Frames(5);
  // The counter is not reset between the levels: one win from LevelComplete plus one from
  // GameWinEvent.
  EXPECT_EQ(wins, 2);
}

TEST_F(Actions, WinWithoutAHubDoesNothingAndSucceeds) {
  // No GameEvents node is created here, so the win has nobody to go to; the Trace text shows that
  // the next action ran all the same.
  Play(RunActions({{{"type", "LevelComplete"}}, Trace()}), {NodeAt("Label", 0, 0, {{{"type", "TextLabel"}}})});
  EXPECT_EQ(At("Label").GetComponent<Engine::TextLabel>()->Text(), "1");
}

TEST_F(Actions, ActionThatSwitchesItsOwnGraphOffStopsTheRestOfTheState) {
  Play(RunActions(
           {{{"type", "EnableMonoBehavior"}, {"behavior", {{"node", ""}, {"type", "GraphOwner"}}}, {"enable", false}},
            Trace()}),
       {NodeAt("Label", 0, 0, {{{"type", "TextLabel"}}})});
  // Gives the graph a chance to carry on by mistake after it has been switched off.
  World.Frames(3);
  EXPECT_FALSE(Owner().Enabled());
  EXPECT_FALSE(Owner().GetGraph().IsRunning());
  EXPECT_EQ(At("Label").GetComponent<Engine::TextLabel>()->Text(), "");
  // The graph keeps the name of the state in which it was stopped; Done is not reached because the
  // action list was cut short.
  EXPECT_EQ(Owner().GetGraph().CurrentStateName(), "Run");
}

TEST_F(Actions, WaitDraggingStartedWhileNotDraggedEndsAtOnce) {
  Play(RunActions({{{"type", "WaitDragging"}, {"DragDropObject", "Picture"}}, Trace()}),
       {NodeAt("Picture", 0, 0, {{{"type", "DragDropObject"}}}), NodeAt("Label", 0, 0, {{{"type", "TextLabel"}}})});
  // Nothing drags Picture, so there is no drag end to wait for and the action has succeeded by the
  // time Play returns.
  EXPECT_EQ(FirstAction<Vexalo::WaitDragging>().Status(), Engine::ActionStatus::Succeeded);
  EXPECT_EQ(At("Label").GetComponent<Engine::TextLabel>()->Text(), "1");
  EXPECT_EQ(Owner().GetGraph().CurrentStateName(), "Done");
}

TEST_F(Actions, PlaySoundEventWithoutASoundSystemEndsAtOnce) {
  Engine::LogCapture log;
  Play(RunActions({{{"type", "PlaySoundEvent"}, {"SoundEvent", "Win"}}}), {NodeAt("Bare", 0, 0)});
  EXPECT_EQ(Owner().GetGraph().CurrentStateName(), "Done");
  // A missing sound system is not treated as an error, so levels can run without one.
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Actions, ShowMistakeShowsTheMarkerOnTheTargetAndGoesOnWithoutOne) {
  // The marker layer, authored invisible and not blocking, with its picture.
  const json layer = {{"name", "Layer"},
                      {"components",
                       {{{"type", "Image"}},
                        {{"type", "CanvasGroup"}, {"_alpha", 0}, {"_blocksRaycasts", false}},
                        {{"type", "UserMistakeMarker"},
                         {"_markerRect", "Layer/Cross"},
                         {"_canvasGroup", "Layer"},
                         {"_fadeDelay", 0.5},
                         {"_fadeTime", 0.2}}}},
                      {"children", {NodeAt("Cross", 0, 0)}}};
  // Kept in a variable because the same nodes are used for both levels below.
  const json children = {NodeAt("Bin", -300, 200), layer, NodeAt("Label", 0, 0, {{{"type", "TextLabel"}}})};
  Play(RunActions({{{"type", "ShowMistake"}, {"marker", "Layer"}, {"target", Var("Spot")}}, Trace()},
                  {{"Spot", {{"type", "SceneNode"}, {"value", "Bin"}}}}),
       children);
  auto& group = *At("Layer").GetComponent<Engine::CanvasGroup>();
  EXPECT_TRUE(At("Layer").GetComponent<Vexalo::UserMistakeMarker>()->IsBlocking());
  // The layer was authored with alpha 0, so a value of 1 can come only from the action.
  EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
  EXPECT_EQ(Rect("Layer/Cross").WorldPosition(), Rect("Bin").WorldPosition());
  // The Trace has already run while the marker is still fully visible, so ShowMistake does not
  // hold up the state until the fade ends.
  EXPECT_EQ(At("Label").GetComponent<Engine::TextLabel>()->Text(), "1");
  // The delay of 0.5 and the fade of 0.2 take 0.7 seconds together, so after one second the marker
  // must be gone.
  World.RunFor(1.0);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
  // The group reference above belongs to this level and must not be used from here on; the checks
  // below look the nodes up again.
  World.DestroyImmediate(*Level);

  // Without a target (an empty variable) nothing is shown and the state goes on.
  Play(RunActions({{{"type", "ShowMistake"}, {"marker", "Layer"}, {"target", Var("Spot")}}, Trace()},
                  {{"Spot", {{"type", "SceneNode"}}}}),
       children);
  EXPECT_FALSE(At("Layer").GetComponent<Vexalo::UserMistakeMarker>()->IsBlocking());
  EXPECT_EQ(At("Label").GetComponent<Engine::TextLabel>()->Text(), "1");
  EXPECT_EQ(Owner().GetGraph().CurrentStateName(), "Done");
}

}  // namespace
}  // namespace LogicTesting
