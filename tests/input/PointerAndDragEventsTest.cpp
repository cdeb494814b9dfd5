// The pointer and drag components of the level graphs, played through the event system: a tap
// against a drag, CanDrag off, the two pointer-up events, clamped dragging, and the two global
// switches (drag threshold, multi-touch).
#include "input/DisableMultiTouch.h"
#include "input/DragAndPointerEvents.h"
#include "input/DragRectTransform.h"
#include "input/DragRectTransformMinMaxPos.h"
#include "input/DragThresholdChange.h"
#include "input/EventSystemsImageExpanderProvider.h"
#include "input/PointerRectTransform.h"
#include "platform/scene/Log.h"
#include "platform/ui/Ui.h"
#include "tests/input/InputLevel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace InputTesting {
namespace {

using ::testing::ElementsAre;
using Vexalo::DragAndPointerEvents;
using Vexalo::DragRectTransform;
using Vexalo::DragRectTransformMinMaxPos;
using Vexalo::PointerRectTransform;

// Puts all six events into one journal, so tests can check their order across events and not just
// their counts. The labels are the member names without "Event".
void Listen(Journal& journal, DragAndPointerEvents& c) {
  journal.Listen(c.BeginDragEvent, "BeginDrag");
  journal.Listen(c.DragEvent, "Drag");
  journal.Listen(c.EndDragEvent, "EndDrag");
  journal.Listen(c.PointerDownEvent, "PointerDown");
  journal.Listen(c.PointerUpNoDragEvent, "PointerUpNoDrag");
  journal.Listen(c.PointerUpDragEvent, "PointerUpDrag");
}

class DragAndPointerEventsTest : public ::testing::Test {
 protected:
  // The item is created between two siblings and so starts at sibling index 1. That makes being
  // raised to the top visible as index 2. The pictures are 300 units apart and 100 wide, so
  // touches on one do not reach another.
  DragAndPointerEventsTest() {
    level.Picture("Other", {-300, 0});
    item = &level.Picture("Item", {0, 0});
    level.Picture("Last", {300, 0});
    events = &level.Add<DragAndPointerEvents>(*item, {{"_rectTransform", "Canvas/Full/Item"}});
    Listen(journal, *events);
    level.Play();
  }
  InputLevel level;
  Engine::SceneNode* item = nullptr;
  DragAndPointerEvents* events = nullptr;
  Journal journal;
};

TEST_F(DragAndPointerEventsTest, TapRaisesPointerUpNoDragAndNoDragEvents) {
  level.Driver.Tap(ScreenAt({0, 0}));
  EXPECT_THAT(journal.Lines, ElementsAre("PointerDown", "PointerUpNoDrag"));
  // A move under the drag threshold is still a tap.
  journal.Lines.clear();
  // The 9 is added after ScreenAt and is therefore in screen pixels, equal to 18 canvas units.
  level.Driver.Drag({ScreenAt({0, 0}), ScreenAt({0, 0}) + Vector2{9, 0}});
  EXPECT_THAT(journal.Lines, ElementsAre("PointerDown", "PointerUpNoDrag"));
}

TEST_F(DragAndPointerEventsTest, DragMovesTheElementAndEndsWithPointerUpDrag) {
  // The first point is the press and each later one a move. The first move passes the threshold
  // and raises both BeginDrag and Drag. Keeping the grip from where the drag began, (0, 100),
  // would leave the item at (200, 50); here it must end at the finger, (200, 150).
  level.Driver.Drag({ScreenAt({0, 0}), ScreenAt({0, 100}), ScreenAt({200, 150})});
  EXPECT_THAT(journal.Lines, ElementsAre("PointerDown", "BeginDrag", "Drag", "Drag", "PointerUpDrag", "EndDrag"));
  // The pivot follows the finger directly, and the element was raised above its siblings.
  EXPECT_EQ(InputLevel::At(*item), (Vector2{200, 150}));
  EXPECT_EQ(item->SiblingIndex(), 2);

  // The next press clears the drag: a tap after a drag is a tap again.
  journal.Lines.clear();
  // The tap has to follow the item to its new place: it now covers x 150 to 250 and y 100 to 200,
  // so a tap at (0, 0) would miss it.
  level.Driver.Tap(ScreenAt({200, 150}));
  EXPECT_THAT(journal.Lines, ElementsAre("PointerDown", "PointerUpNoDrag"));
}

TEST_F(DragAndPointerEventsTest, CanDragOffKeepsTheElementAndSuppressesDragAndEndDrag) {
  events->SetCanDrag(false);
  level.Driver.Drag({ScreenAt({0, 0}), ScreenAt({0, 100}), ScreenAt({40, 40})});
  // BeginDrag is still raised, but since nothing was dragged the release counts as one without a
  // drag.
  EXPECT_THAT(journal.Lines, ElementsAre("PointerDown", "BeginDrag", "PointerUpNoDrag"));
  EXPECT_EQ(InputLevel::At(*item), (Vector2{0, 0}));
}

TEST(DragRectTransform, CanDragOffStillRaisesBeginAndEnd) {
  InputLevel level;
  Engine::SceneNode& item = level.Picture("Item", {0, 0});
  // Here the switch comes from the content field, and later in the test from the setter on the
  // same component. Unlike DragAndPointerEvents, this component raises EndDrag even while dragging
  // is off.
  auto& drag = level.Add<DragRectTransform>(item, {{"_rectTransform", "Canvas/Full/Item"}, {"_canDrag", false}});
  Journal journal;
  journal.Listen(drag.BeginDragEvent, "BeginDrag");
  journal.Listen(drag.DragEvent, "Drag");
  journal.Listen(drag.EndDragEvent, "EndDrag");
  level.Play();
  level.Driver.Drag({ScreenAt({0, 0}), ScreenAt({0, 100}), ScreenAt({30, 30})});
  EXPECT_THAT(journal.Lines, ElementsAre("BeginDrag", "EndDrag"));
  EXPECT_EQ(InputLevel::At(item), (Vector2{0, 0}));

  // The item never left (0, 0), so the same finger path can be played again and only the switch
  // differs.
  drag.SetCanDrag(true);
  journal.Lines.clear();
  level.Driver.Drag({ScreenAt({0, 0}), ScreenAt({0, 100}), ScreenAt({30, 30})});
  EXPECT_THAT(journal.Lines, ElementsAre("BeginDrag", "Drag", "Drag", "EndDrag"));
  EXPECT_EQ(InputLevel::At(item), (Vector2{30, 30}));
}

TEST(DragRectTransformMinMaxPos, ClampsToTheLimitsAroundTheStart) {
  struct Case {
    float MinX, MaxX, MinY, MaxY;
    Vector2 Finger;
    Vector2 Expected;
  };
  // The limits are distances from the start (100, 50), not positions, and the minimums are
  // subtracted. With 50, 80, 20, 40 the item may move within x 50 to 180 and y 30 to 90, so a
  // finger at (400, 400) leaves it at (180, 90).
  const Case cases[] = {
      {0, 0, 0, 0, {200, 300}, {100, 50}},       // all limits 0: it stays at its start
      {50, 80, 20, 40, {400, 400}, {180, 90}},   // above both upper bounds
      {50, 80, 20, 40, {-400, -400}, {50, 30}},  // below both lower bounds
      {50, 80, 20, 40, {120, 60}, {120, 60}},    // inside: follows the finger
  };
  // A fresh level for each case puts the item back at (100, 50), the point the limits are measured
  // from.
  for (const Case& c : cases) {
    InputLevel level;
    Engine::SceneNode& item = level.Picture("Item", {100, 50});
    auto& drag = level.Add<DragRectTransformMinMaxPos>(item, {{"_rectTransform", "Canvas/Full/Item"},
                                                              {"_minX", c.MinX},
                                                              {"_maxX", c.MaxX},
                                                              {"_minY", c.MinY},
                                                              {"_maxY", c.MaxY}});
    Journal journal;
    journal.Listen(drag.DragEvent, "Drag");
    level.Play();
    // The middle point is 25 pixels from the press, so the drag has begun before the finger goes
    // to the tested place.
    level.Driver.Drag({ScreenAt({100, 50}), ScreenAt({100, 100}), ScreenAt(c.Finger)});
    EXPECT_EQ(InputLevel::At(item), c.Expected) << c.Finger.x << ", " << c.Finger.y;
    EXPECT_EQ(journal.Count("Drag"), 2);  // raised on every step, clamped or not
  }
}

TEST(PointerRectTransform, RaisesDownAndUp) {
  InputLevel level;
  auto& pointer = level.Add<PointerRectTransform>(level.Picture("Item", {0, 0}));
  Journal journal;
  journal.Listen(pointer.PointerDownEvent, "Down");
  journal.Listen(pointer.PointerUpEvent, "Up");
  level.Play();
  level.Driver.Press(ScreenAt({0, 0}));
  EXPECT_THAT(journal.Lines, ElementsAre("Down"));
  // The finger leaves the 100-unit picture before the release. The up event must still reach the
  // component that was pressed, not whatever lies under the finger.
  level.Driver.Move(ScreenAt({400, 400}));
  level.Driver.Release();
  EXPECT_THAT(journal.Lines, ElementsAre("Down", "Up"));
}

TEST(DisableMultiTouch, LetsOneTouchThroughWhileEnabledAndSwitchesMultiTouchOnWhenDisabled) {
  InputLevel level;
  auto& left = level.Add<PointerRectTransform>(level.Picture("Left", {-300, 0}));
  auto& right = level.Add<PointerRectTransform>(level.Picture("Right", {300, 0}));
  auto& disable = level.Add<DisableMultiTouch>(*level.Full);
  Journal journal;
  journal.Listen(left.PointerDownEvent, "Left");
  journal.Listen(right.PointerDownEvent, "Right");
  Engine::Input& input = level.Driver.GetInput();
  input.SetMultiTouchEnabled(false);  // off before: disabling the component still leaves it on
  level.Play();
  input.PressTouch(0, ScreenAt({-300, 0}));
  // Both touches go down before the same frame, so they compete directly and the one pressed first
  // gets through.
  input.PressTouch(1, ScreenAt({300, 0}));
  level.World.Frames(1);
  EXPECT_THAT(journal.Lines, ElementsAre("Left"));
  // Both fingers are lifted and a frame is run, so that the presses after the switch count as new
  // ones.
  input.ReleaseTouch(0);
  input.ReleaseTouch(1);
  level.World.Frames(1);

  disable.SetEnabled(false);
  EXPECT_TRUE(input.MultiTouchEnabled());
  journal.Lines.clear();
  input.PressTouch(0, ScreenAt({-300, 0}));
  input.PressTouch(1, ScreenAt({300, 0}));
  level.World.Frames(1);
  EXPECT_THAT(journal.Lines, ElementsAre("Left", "Right"));
}

TEST(DragThresholdChange, SetsTheThresholdAndRestoresItWhenDestroyed) {
  InputLevel level;
  // The component gets a node of its own because the test destroys that node while the level goes
  // on running.
  Engine::SceneNode& holder = level.Node("Holder", {0, 0});
  level.Add<DragThresholdChange>(holder, {{"_pixelDragThreshold", 40}});
  auto& pointer = level.Add<DragAndPointerEvents>(level.Picture("Item", {0, 0}));
  Journal journal;
  journal.Listen(pointer.BeginDragEvent, "BeginDrag");
  level.Play();
  EXPECT_EQ(level.Events().PixelDragThreshold(), 40);
  // Thirty pixels would begin a drag in the other tests, where 10 are enough, but stay below the
  // 40 set here.
  level.Driver.Drag({ScreenAt({0, 0}), ScreenAt({0, 0}) + Vector2{30, 0}});
  EXPECT_EQ(journal.Count("BeginDrag"), 0);

  holder.SetActive(false);  // disabling keeps the change
  EXPECT_EQ(level.Events().PixelDragThreshold(), 40);
  level.World.Destroy(holder);
  // The threshold is read only after another frame, so the test does not require it to be restored
  // inside the Destroy call itself.
  level.World.Frames(1);
  EXPECT_EQ(level.Events().PixelDragThreshold(), Engine::EventSystem::DefaultDragThreshold);
}

TEST(DragThresholdChange, WithoutAnEventSystemDoesNothing) {
  // A bare world with the UI installed replaces InputLevel, whose world has an event system.
  Engine::Testing::TestWorld world;
  Engine::InstallUi(world);
  Engine::LogCapture log;
  Engine::SceneNode& holder = world.CreateNode("Holder");
  holder.AddComponent<DragThresholdChange>();
  world.Frames(1);
  EXPECT_EQ(log.Errors().size(), 1u);
  world.DestroyImmediate(holder);
  // The count is unchanged, so destroying the component attempts no restore that would log a
  // second error.
  EXPECT_EQ(log.Errors().size(), 1u);
}

// Records the kind and pointer id of each call, so a test can see what was passed on, in which
// order and for which finger.
class ConsumerProbe : public Engine::Component, public IEventSystemsImageExpanderConsumer {
 public:
  void OnPointerDown(const Engine::PointerEvent& event) override {
    Seen.push_back("down " + std::to_string(event.PointerId));
  }
  void OnDrag(const Engine::PointerEvent& event) override { Seen.push_back("drag " + std::to_string(event.PointerId)); }
  std::vector<std::string> Seen;
};

TEST(EventSystemsImageExpanderProvider, PassesPressesAndDragsToItsConsumer) {
  InputLevel level;
  // Added directly, because the probe is not a registered type and level.Add would fail the test
  // for that. The node has no graphic to catch touches, so what the probe sees must come through
  // the catcher.
  auto& consumer = level.Node("Drawer", {300, 300}).AddComponent<ConsumerProbe>();
  level.Add<EventSystemsImageExpanderProvider>(level.Picture("Catcher", {0, 0}, {600, 600}),
                                               {{"_imageExpanderConsumer", "Canvas/Full/Drawer"}});
  level.Play();
  // The last argument is the pointer id. Using 2 instead of the usual 0 shows that the provider
  // hands on the real event.
  level.Driver.Drag({ScreenAt({0, 0}), ScreenAt({0, 50}), ScreenAt({0, 100})}, 2);
  EXPECT_THAT(consumer.Seen, ElementsAre("down 2", "drag 2", "drag 2"));
}

}  // namespace
}  // namespace InputTesting

namespace InputTesting {
namespace {

// Looks events up by component and name. Comparing addresses proves that the result is the
// component's own event and not a copy. The level is never played, so the lookup must work on
// components that have not started.
TEST(InputEvents, AreFoundByTheNamesTheLevelsUse) {
  InputLevel level;
  auto& events = level.Add<Vexalo::DragAndPointerEvents>(level.Picture("A", {0, 0}));
  auto& minMax = level.Add<Vexalo::DragRectTransformMinMaxPos>(level.Picture("B", {0, 0}));
  auto& pointer = level.Add<Vexalo::PointerRectTransform>(level.Picture("C", {0, 0}));
  EXPECT_EQ(Vexalo::FindInputEvent(events, "PointerUpDragEvent"), &events.PointerUpDragEvent);
  EXPECT_EQ(Vexalo::FindInputEvent(events, "PointerUpNoDragEvent"), &events.PointerUpNoDragEvent);
  EXPECT_EQ(Vexalo::FindInputEvent(minMax, "DragEvent"), &minMax.DragEvent);
  EXPECT_EQ(Vexalo::FindInputEvent(pointer, "PointerUpEvent"), &pointer.PointerUpEvent);
  // A name that exists on another component type gives null here, as does a component without
  // input events below.
  EXPECT_EQ(Vexalo::FindInputEvent(pointer, "PointerUpDragEvent"), nullptr);
  EXPECT_EQ(Vexalo::FindInputEvent(Engine::UiRect::Of(*level.Full), "DragEvent"), nullptr);
}

}  // namespace
}  // namespace InputTesting
