// The level-logic conditions: readiness and id markers, node flags, the drop latch, positions and
// their borders, sibling order, orientation, label text.
#include "input/DragDropObject.h"
#include "input/DragDropRectTarget.h"
#include "input/DragHoverObject.h"
#include "logic/AllGameObjectsDisabled.h"
#include "logic/CompareIdComponent.h"
#include "logic/CompareSiblingIndex.h"
#include "logic/DragDropCondition.h"
#include "logic/DragHoverCondition.h"
#include "logic/GameObjectActive.h"
#include "logic/IdComponent.h"
#include "logic/IsReady.h"
#include "logic/IsReadyArray.h"
#include "logic/IsReadyComponent.h"
#include "logic/RectTransformInArea.h"
#include "logic/RectTransformsClose.h"
#include "logic/ScreenOrientationCondition.h"
#include "logic/TextValueCondition.h"
#include "platform/input/Input.h"
#include "platform/ui/TextLabel.h"
#include "tests/logic/TaskLevel.h"

#include <gtest/gtest.h>

namespace LogicTesting {
namespace {

using Engine::Ref;
using Engine::UiRect;
using nlohmann::json;

// Most tests create a condition in C++, bind it to scene nodes and call Enable, Check and Disable
// by hand in the place of a graph; the two orientation tests let a real graph do it and read its
// state name. Scene loads a level whose graph has no states, so no transition interferes. The
// order of calls matters: event conditions hear only what is raised while they are enabled,
// IsReadyArray collects its markers in Enable, and RectTransformsClose takes its distance in Init.
class Conditions : public TaskLevel {
 protected:
  // Tests rely on these values. Apple and Pear share id 3 and lie (30, 40) apart, which is a
  // distance of 50; only Apple has a readiness marker; Bare has no components of its own; Inner is
  // active by its own flag under the inactive Box. The list order is also the sibling order.
  void Scene() {
    Play({{"states", json::array()}},
         {NodeAt("Apple", 0, 0, {{{"type", "IsReadyComponent"}}, {{"type", "IdComponent"}, {"_id", 3}}}),
          NodeAt("Pear", 30, 40, {{{"type", "IdComponent"}, {"_id", 3}}}),
          NodeAt("Bare", 0, 0),
          NodeAt("Picture", 0, -300, {{{"type", "DragDropObject"}}}),
          NodeAt("Basket", 300, 0, {{{"type", "DragDropRectTarget"}, {"_rectTransform", "Basket"}}}),
          {{"name", "Box"}, {"active", false}, {"children", {NodeAt("Inner", 0, 0)}}},
          NodeAt("Label", 0, 0, {{{"type", "TextLabel"}}})});
  }
  Ref<UiRect> R(const std::string& path) const { return Ref<UiRect>(&Rect(path)); }
  Ref<Engine::SceneNode> N(const std::string& path) const { return Ref<Engine::SceneNode>(&At(path)); }
  // The node must already have the component, since the pointer is dereferenced unchecked. After
  // Scene that holds for Apple only.
  Vexalo::IsReadyComponent& Marker(const std::string& path) const {
    return *At(path).GetComponent<Vexalo::IsReadyComponent>();
  }
  DragDropObject& Picture() const { return *At("Picture").GetComponent<DragDropObject>(); }
  // Drops Picture on Basket without any touch input. DroppedOnTarget is raised during the call, so
  // a listening condition can be checked on the next line without running a frame.
  void Drop() const { Picture().ForceDrop(*At("Basket").GetComponent<DragDropRectTarget>()); }
};

// Without ResetTrigger the first drop heard is kept for good: the condition needs no more events
// and unsubscribes, Check does not use the latch up, and Disable does not clear it.
TEST_F(Conditions, DragDropConditionWithoutResetStaysTrueFromTheFirstDropAcrossDisableAndEnable) {
  Scene();
  Vexalo::DragDropCondition condition;
  condition.DragDropObject = Ref<DragDropObject>(&Picture());
  Drop();  // not listening yet
  condition.Enable();
  EXPECT_FALSE(condition.Check());
  Drop();
  EXPECT_TRUE(Picture().DroppedOnTarget.Empty()) << "unsubscribes after the first drop";
  EXPECT_TRUE(condition.Check());
  EXPECT_TRUE(condition.Check());
  condition.Disable();
  condition.Enable();
  EXPECT_TRUE(condition.Check());
  condition.Disable();
}

// With ResetTrigger a true Check clears the latch, so each pair of checks reads true and then
// false. The condition has to stay subscribed to hear the next drop.
TEST_F(Conditions, DragDropConditionWithResetIsTrueOncePerDropAndKeepsListening) {
  Scene();
  Vexalo::DragDropCondition condition;
  condition.DragDropObject = Ref<DragDropObject>(&Picture());
  condition.ResetTrigger = true;
  condition.Enable();
  Drop();
  EXPECT_TRUE(condition.Check());
  EXPECT_FALSE(condition.Check());
  Drop();
  Drop();  // one latch, not a count
  EXPECT_TRUE(condition.Check());
  EXPECT_FALSE(condition.Check());
  // The latch survives disable and enable; while disabled nothing is heard.
  Drop();
  condition.Disable();
  Drop();
  condition.Enable();
  EXPECT_TRUE(condition.Check());
  EXPECT_FALSE(condition.Check());
  condition.Disable();
  // A resetting condition does not unsubscribe after a drop, so Disable must do it.
  EXPECT_TRUE(Picture().DroppedOnTarget.Empty());
}

// The condition leaves its scope while still enabled, with no call to Disable, so its destructor
// has to remove the subscription.
TEST_F(Conditions, DragDropConditionFreedWhileListeningLeavesNoSubscriber) {
  Scene();
  {
    Vexalo::DragDropCondition condition;
    condition.DragDropObject = Ref<DragDropObject>(&Picture());
    condition.ResetTrigger = true;
    condition.Enable();
  }
  EXPECT_TRUE(Picture().DroppedOnTarget.Empty());
  // If a handler had stayed behind, this drop would call into the destroyed condition.
  Drop();
}

// Unlike the drop latch, this one is cleared by Disable, so each activation needs an event of its
// own.
TEST_F(Conditions, DragHoverConditionFiresOncePerActivationOnItsOneEvent) {
  Play({{"states", json::array()}}, {NodeAt("Bee", 0, 0, {{{"type", "DragHoverObject"}}})});
  auto& bee = *At("Bee").GetComponent<DragHoverObject>();
  struct Case {
    bool Release;
    const char* Name;
  };
  for (const Case& c : {Case{false, "hover"}, Case{true, "release"}}) {
    SCOPED_TRACE(c.Name);
    // Release picks the event: false listens to OnHover and true to OnRelease. The other event is
    // raised as well, to prove that it has no effect.
    Engine::Event<>& heard = c.Release ? bee.OnRelease : bee.OnHover;
    Engine::Event<>& ignored = c.Release ? bee.OnHover : bee.OnRelease;
    Vexalo::DragHoverCondition condition;
    condition.DragHoverObject = Ref<DragHoverObject>(&bee);
    condition.Release = c.Release;
    heard.Raise();  // not listening yet
    condition.Enable();
    EXPECT_FALSE(condition.Check());
    ignored.Raise();
    EXPECT_FALSE(condition.Check()) << "the other event is not heard";
    heard.Raise();
    EXPECT_TRUE(condition.Check());
    EXPECT_TRUE(condition.Check()) << "the latch holds until the state is left";
    EXPECT_TRUE(heard.Empty()) << "stops listening after the first event";
    // Leaving and re-entering the state clears the latch.
    condition.Disable();
    condition.Enable();
    EXPECT_FALSE(condition.Check());
    heard.Raise();
    EXPECT_TRUE(condition.Check());
    // An event while disabled is not heard, and the disable clears the latch.
    condition.Disable();
    heard.Raise();
    EXPECT_FALSE(condition.Check());
    // Left enabled on purpose: the condition is destroyed at the end of the round while
    // subscribed, and the checks after the loop need it to have cleaned up.
    condition.Enable();
  }
  EXPECT_TRUE(bee.OnHover.Empty()) << "a freed condition leaves no subscriber";
  EXPECT_TRUE(bee.OnRelease.Empty());
}

// A missing marker counts differently in the two conditions: IsReady is false for an object
// without one, while IsReadyArray skips such objects.
TEST_F(Conditions, ReadinessMarkers) {
  Scene();
  Vexalo::IsReady ready;
  ready.IsReadyObject = R("Bare");
  EXPECT_FALSE(ready.Check()) << "no marker";
  ready.IsReadyObject = R("Apple");
  EXPECT_FALSE(ready.Check());
  Marker("Apple").SetReady(true);
  EXPECT_TRUE(ready.Check());

  // With no markers collected there is nothing left that is not ready, so the result is true both
  // for an empty list and for one of unmarked objects.
  Vexalo::IsReadyArray empty;
  empty.Enable();
  EXPECT_TRUE(empty.Check());
  Vexalo::IsReadyArray unmarked;
  unmarked.IsReadyObjects.resize(2);
  unmarked.IsReadyObjects[0].Object = R("Bare");
  unmarked.IsReadyObjects[1].Object = R("Pear");
  unmarked.Enable();
  EXPECT_TRUE(unmarked.Check()) << "only objects without markers";

  // Markers are collected when enabled; one added later counts from the next enable.
  Vexalo::IsReadyArray array;
  array.IsReadyObjects.resize(2);
  array.IsReadyObjects[0].Object = R("Apple");
  array.IsReadyObjects[1].Object = R("Pear");
  array.Enable();
  EXPECT_TRUE(array.Check());
  // Pear's new marker starts not ready, yet the array stays true because it still holds only
  // Apple's marker from the last Enable. Enabling again picks up Pear and turns the result false.
  auto& pear = At("Pear").AddComponent<Vexalo::IsReadyComponent>();
  EXPECT_TRUE(array.Check());
  array.Disable();
  array.Enable();
  EXPECT_FALSE(array.Check());
  pear.SetReady(true);
  EXPECT_TRUE(array.Check());
  // Only the set of markers is fixed by Enable. Their values are read at each Check, so this
  // change counts at once.
  Marker("Apple").SetReady(false);
  EXPECT_FALSE(array.Check());
}

TEST_F(Conditions, IdComparisonNeedsBothMarkers) {
  Scene();
  Vexalo::CompareIdComponent compare;
  compare.Object1 = R("Apple");
  compare.Object2 = R("Pear");
  EXPECT_TRUE(compare.Check());
  At("Pear").GetComponent<Vexalo::IdComponent>()->SetId(4);
  EXPECT_FALSE(compare.Check());
  // Id 0 is chosen because a missing component read as zero would match it; the result must be
  // false all the same.
  At("Apple").GetComponent<Vexalo::IdComponent>()->SetId(0);
  compare.Object2 = R("Bare");
  EXPECT_FALSE(compare.Check()) << "one without IdComponent, the other 0";
}

// The two conditions judge a node differently. GameObjectActive looks at its own flag and ignores
// the parents, while AllGameObjectsDisabled also counts a node as disabled when a parent is
// inactive.
TEST_F(Conditions, GameObjectActiveReadsTheNodesOwnFlag) {
  Scene();
  Vexalo::GameObjectActive active;
  active.GameObject = N("Box/Inner");
  EXPECT_TRUE(active.Check()) << "active itself under an inactive parent";
  active.Reverse = true;
  EXPECT_FALSE(active.Check());
  At("Box/Inner").SetActive(false);
  EXPECT_TRUE(active.Check());

  Vexalo::AllGameObjectsDisabled disabled;
  EXPECT_TRUE(disabled.Check()) << "empty list";
  disabled.GameObjects.resize(2);
  disabled.GameObjects[0] = N("Box");
  disabled.GameObjects[1] = N("Box/Inner");
  // Inner was switched off above. With its own flag on again, only the inactive Box keeps it
  // disabled.
  At("Box/Inner").SetActive(true);
  EXPECT_TRUE(disabled.Check()) << "under an inactive parent counts as disabled";
  // Activating Box makes Inner active in the scene too, so neither listed node is disabled any
  // more.
  At("Box").SetActive(true);
  EXPECT_FALSE(disabled.Check());
}

struct AreaCase {
  // Anchored position given to Bare before the check.
  Engine::Vector2 Position;
  bool Inside;
};

// The comparison is strict on both axes. With x from -100 to 100 and y from -50 to 50, a point at
// x = -100 or y = 50 is outside, while (-99.9, 49.9) is inside.
TEST_F(Conditions, AreaBordersAreOutside) {
  Scene();
  Vexalo::RectTransformInArea area;
  area.RectTransform = R("Bare");
  area.CheckAreaMin = {-100, -50};
  area.CheckAreaMax = {100, 50};
  const AreaCase cases[] = {{{0, 0}, true},   {{-100, 0}, false},      {{100, 0}, false}, {{0, -50}, false},
                            {{0, 50}, false}, {{-99.9f, 49.9f}, true}, {{150, 0}, false}, {{0, -60}, false}};
  for (const auto& c : cases) {
    Rect("Bare").SetAnchoredPosition(c.Position);
    EXPECT_EQ(area.Check(), c.Inside) << c.Position.x << ", " << c.Position.y;
  }
}

TEST_F(Conditions, ClosenessCountsTheBorderAndTakesTheDistanceOnceAtInit) {
  Scene();
  Vexalo::RectTransformsClose close;
  close.RectTransform1 = R("Apple");  // (0, 0)
  close.RectTransform2 = R("Pear");   // (30, 40): 50 away
  close.CheckDistance = 50.0f;
  // Init returns an error text, empty on success, and must run before Check because it stores the
  // squared distance.
  ASSERT_EQ(close.Init(), "");
  // 30² + 40² = 2500 = 50², so the border itself counts as close.
  EXPECT_TRUE(close.Check()) << "exactly CheckDistance apart";
  // Read again at Check, 10 would give 100 against 2500 and fail. The description does use the
  // current value, so it shows 10 while the check still works with 50.
  close.CheckDistance = 10.0f;
  EXPECT_TRUE(close.Check()) << "the distance was squared at init";
  EXPECT_EQ(close.Description(), "Apple to Pear distance < 10");

  // The offset is the second element's y minus the first's: 40 passes a minimum of 0. With Pear at
  // y = -40 the distance is still 50, so only the offset can fail.
  close.UseMinOffsetY = true;
  close.MinOffsetY = 0.0f;
  EXPECT_TRUE(close.Check());
  Rect("Pear").SetAnchoredPosition({30, -40});
  EXPECT_FALSE(close.Check()) << "the second element below the first";
  close.UseMinOffsetX = true;
  // The x offset is 30, which is below 31 but passes a minimum of exactly 30.
  close.MinOffsetX = 31.0f;
  close.UseMinOffsetY = false;
  EXPECT_FALSE(close.Check());
  close.MinOffsetX = 30.0f;
  EXPECT_TRUE(close.Check());
  // The x offset of 30.01 still passes, but the distance grows to about 50.006, so this time the
  // distance fails.
  Rect("Pear").SetAnchoredPosition({30.01f, 40});
  EXPECT_FALSE(close.Check());
}

// Both directions are strict, so a node compared with itself is false whether Less is set or not.
// Apple stands before Pear, which satisfies Less until Apple is moved to the end.
TEST_F(Conditions, SiblingOrder) {
  Scene();
  Vexalo::CompareSiblingIndex order;
  order.Transform1 = N("Apple");
  order.Transform2 = N("Apple");
  order.Less = true;
  EXPECT_FALSE(order.Check());
  order.Less = false;
  EXPECT_FALSE(order.Check());
  order.Transform2 = N("Pear");
  EXPECT_FALSE(order.Check());
  order.Less = true;
  EXPECT_TRUE(order.Check());
  At("Apple").SetAsLastSibling();
  EXPECT_FALSE(order.Check());
}

// The comparison does not fold case or trim: "cat" and "Cat " both differ from "Cat".
TEST_F(Conditions, TextIsComparedExactly) {
  Scene();
  auto& label = *At("Label").GetComponent<Engine::TextLabel>();
  Vexalo::TextValueCondition text;
  text.Text = Ref<Engine::TextLabel>(&label);
  text.CheckValue = std::string("Cat");
  label.SetText("Cat");
  EXPECT_TRUE(text.Check());
  label.SetText("cat");
  EXPECT_FALSE(text.Check());
  label.SetText("Cat ");
  EXPECT_FALSE(text.Check());
}

TEST_F(Conditions, OrientationHoldsWhileReportedOrUnknown) {
  auto& input = Driver.GetInput();
  // Set before Play, since the graph may already test its transitions while it starts.
  input.SetDeviceOrientation(Engine::DeviceOrientation::LandscapeLeft);
  Play({{"states",
         {{{"name", "Wait"},
           {"transitions",
            {{{"to", "Held"},
              {"conditions", {{{"type", "ScreenOrientationCondition"}, {"Orientation", "Portrait"}}}}}}}},
          {{"name", "Held"}}}}},
       json::array());
  // Two frames show that a differing orientation keeps the graph waiting, so the later move comes
  // from the change to Unknown.
  World.Frames(2);
  EXPECT_EQ(Owner().GetGraph().CurrentStateName(), "Wait");
  input.SetDeviceOrientation(Engine::DeviceOrientation::Unknown);
  World.Frames(1);
  EXPECT_EQ(Owner().GetGraph().CurrentStateName(), "Held") << "unknown holds whatever Orientation says";
}

TEST_F(Conditions, OrientationMatchingTheReportHolds) {
  Driver.GetInput().SetDeviceOrientation(Engine::DeviceOrientation::FaceDown);
  Play({{"states",
         {{{"name", "Wait"},
           {"transitions",
            {{{"to", "Held"},
              {"conditions", {{{"type", "ScreenOrientationCondition"}, {"Orientation", "FaceDown"}}}}}}}},
          {{"name", "Held"}}}}},
       json::array());
  // No frame is run after Play: a condition that already holds lets the graph leave "Wait" during
  // the start.
  EXPECT_EQ(Owner().GetGraph().CurrentStateName(), "Held");
}

}  // namespace
}  // namespace LogicTesting
