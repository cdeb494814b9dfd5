// Drag and drop played through the event system: misses and returns, the order in which targets
// are asked, the range tests on their edges, the one-object place, and the drop reactions.
#include "input/DragDropCircleTarget.h"
#include "input/DragDropDisableRaycastOnTarget.h"
#include "input/DragDropObject.h"
#include "input/DragDropRectMovingTarget.h"
#include "input/DragDropRectSingleTarget.h"
#include "input/DragDropRectTarget.h"
#include "input/DragDropReleaseOnTarget.h"
#include "input/DragDropRemoveComponentOnTarget.h"
#include "input/DragDropSnapOnTarget.h"
#include "input/DragRectTransform.h"
#include "input/DropSelfOnDrop.h"
#include "input/MoveOnDrop.h"
#include "logic/UserMistakeMarker.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "tests/input/InputLevel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace InputTesting {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

// Presses on `from`, passes the threshold and moves on so that an object picked up at `from`
// lands on `to` (the object keeps its offset from the finger at the start of the drag).
void DropAt(InputLevel& level, Vector2 from, Vector2 to) {
  // The object is picked up while the finger is at `from` + `step`, so it trails the finger by
  // -`step`, and the end point is shifted by the same amount. From (0, 0) to (300, 0) the finger
  // goes to (20, 0) and then (320, 0), and the object ends at 300.
  const Vector2 step{20, 0};  // 10 px: exactly the drag threshold
  level.Driver.Drag({ScreenAt(from), ScreenAt(from + step), ScreenAt(to + step)});
}

// The object's path is built from its name, so the picture must be made under "Canvas/Full" with
// that same name. An empty `targets` array gives an object whose every release is a miss.
json ObjectFields(const std::string& name, json targets, float dropRange = 0) {
  return {{"_fullScreenParent", "Canvas/Full"},
          {"_rectTransform", "Canvas/Full/" + name},
          {"_targets", std::move(targets)},
          {"_dropRange", dropRange}};
}

// The handlers hold the journal by reference, and the connections are kept in that same journal,
// so both go together. A test must keep its journal alive for as long as it wants events noted.
void ListenObject(Journal& journal, DragDropObject& object) {
  journal.Kept.push_back(object.DroppedOnTarget.Add([&journal](DragDropObject& o, DragDropTarget& t) {
    journal.Lines.push_back("dropped " + o.Node().Name() + " on " + t.Node().Name());
  }));
  journal.Kept.push_back(object.MissedDrop.Add([&journal](DragDropObject& o, const Engine::PointerEvent&) {
    journal.Lines.push_back("missed " + o.Node().Name());
  }));
}

// Targets write "X took Y" and objects "dropped Y on X". With both in one journal, a test can
// check which side is told first.
void ListenTarget(Journal& journal, DragDropTarget& target) {
  journal.Kept.push_back(target.ObjectDropped.Add([&journal](DragDropObject& o, DragDropTarget& t) {
    journal.Lines.push_back(t.Node().Name() + " took " + o.Node().Name());
  }));
}

TEST(DragDropObject, AMissReturnsToTheStartUnlessAutoReturnIsOff) {
  for (const bool disableAutoReturn : {false, true}) {
    InputLevel level;
    Engine::SceneNode& apple = level.Picture("Apple", {-200, -200});
    json fields = ObjectFields("Apple", json::array());
    fields["_disableAutoReturn"] = disableAutoReturn;
    auto& object = level.Add<DragDropObject>(apple, fields);
    Journal journal;
    ListenObject(journal, object);
    level.Play();
    level.Driver.Press(ScreenAt({-200, -200}));
    // The finger is now 20 units right of the press point, just enough to begin the drag. The
    // apple is still at -200, so it keeps an offset of (-20, 0), and the finger at (120, 300) puts
    // it at (100, 300).
    level.Driver.Move(ScreenAt({-180, -200}));
    EXPECT_TRUE(object.Dragging());
    level.Driver.Move(ScreenAt({120, 300}));
    EXPECT_TRUE(Near(InputLevel::At(apple), (Vector2{100, 300})));  // the finger point plus the pick-up offset
    level.Driver.Release();
    EXPECT_FALSE(object.Dragging());
    // The miss is reported in both variants. Auto return decides the final position, not whether
    // the event is raised.
    EXPECT_THAT(journal.Lines, ElementsAre("missed Apple"));
    const Vector2 expected = disableAutoReturn ? Vector2{100, 300} : Vector2{-200, -200};
    EXPECT_TRUE(Near(InputLevel::At(apple), expected));
  }
}

TEST(DragDropObject, FingerOffsetShiftsTheElementAndItsZBecomesZero) {
  InputLevel level;
  Engine::SceneNode& apple = level.Picture("Apple", {0, 0});
  // A depth other than zero is set beforehand, so that the zero found at the end can only come
  // from the drag.
  Engine::UiRect::Of(apple).SetLocalPosition({0, 0, 5});
  json fields = ObjectFields("Apple", json::array());
  fields["_fingerOffset"] = {0, 40};
  // Without this the miss would carry the element back to its start and hide the position the drag
  // gave it.
  fields["_disableAutoReturn"] = true;
  level.Add<DragDropObject>(apple, fields);
  level.Play();
  // The drop lands on (100, 100), and the finger offset of (0, 40) lifts the element to (100,
  // 140).
  DropAt(level, {0, 0}, {100, 100});
  EXPECT_TRUE(Near(Engine::UiRect::Of(apple).LocalPosition(), Vector3{100, 140, 0}));
}

TEST(DragDropObject, OnlyTheFirstOfTwoTargetsThatHoldTheObjectTakesIt) {
  InputLevel level;
  // Both targets are centred on (300, 0). First spans x 200 to 400 and y -100 to 100, and Second
  // surrounds it, so the release point (310, 20) lies in both. The order in the object's target
  // list decides.
  auto& first = level.Add<DragDropRectTarget>(level.Node("First", {300, 0}, {200, 200}),
                                              {{"_rectTransform", "Canvas/Full/First"}});
  auto& second = level.Add<DragDropRectTarget>(level.Node("Second", {300, 0}, {400, 400}),
                                               {{"_rectTransform", "Canvas/Full/Second"}});
  Engine::SceneNode& apple = level.Picture("Apple", {-300, 0});
  auto& object = level.Add<DragDropObject>(apple, ObjectFields("Apple", {"Canvas/Full/First", "Canvas/Full/Second"}));
  Journal journal;
  ListenTarget(journal, first);
  ListenTarget(journal, second);
  ListenObject(journal, object);
  level.Play();
  DropAt(level, {-300, 0}, {310, 20});
  // The target is told before the object, and Second writes no line, as the search ends at the
  // first target that accepts.
  EXPECT_THAT(journal.Lines, ElementsAre("First took Apple", "dropped Apple on First"));
  EXPECT_TRUE(Near(InputLevel::At(apple), (Vector2{310, 20})));  // stays where it was released
}

// A landscape window keeps a centred portrait play area with margins either side: the finger is
// measured in that play area, so an object follows the pointer and lands where it is released
// whatever the window's shape.
TEST(DragDropObject, FollowsThePointerAndLandsOnItsTargetAtEveryScreenShape) {
  // Width over height is 0.5625, 0.45, 0.75 and about 1.71. The third sits exactly on the limit of
  // 0.75 set below, and the last is wider, so it is the one with side margins.
  const Engine::Vector2Int screens[] = {{540, 960}, {1080, 2400}, {768, 1024}, {1200, 700}};
  for (const Engine::Vector2Int size : screens) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    InputLevel level;
    Engine::Screen& screen = *level.World.GetSystem<Engine::Screen>();
    screen.SetMaxPlayAspect(0.75f);
    screen.SetSize(size);
    // The camera's view is centred on the screen: a world point lies this far from its middle.
    const auto pixelAt = [&screen](Vector2 world) {
      // World (0, 0) maps to the middle pixel, for example (270, 480) on the 540x960 screen. The
      // fixed helper ScreenAt is not used here because the scale changes with each size.
      return world * screen.ScaleFactor() + Vector2{screen.Width() / 2.0f, screen.Height() / 2.0f};
    };
    auto& box = level.Add<DragDropRectTarget>(level.Node("Box", {300, -300}, {200, 200}),
                                              {{"_rectTransform", "Canvas/Full/Box"}});
    Engine::SceneNode& apple = level.Picture("Apple", {-300, 300});
    auto& object = level.Add<DragDropObject>(apple, ObjectFields("Apple", {"Canvas/Full/Box"}));
    Journal journal;
    ListenTarget(journal, box);
    ListenObject(journal, object);
    level.Play();
    // 40 units pass the 10-pixel drag threshold at every scale here: the drag begins on the second
    // point, and the apple keeps its offset from the finger there.
    level.Driver.Drag({pixelAt({-300, 300}), pixelAt({-260, 300}), pixelAt({-200, 100}), pixelAt({330, -280})});
    EXPECT_THAT(journal.Lines, ElementsAre("Box took Apple", "dropped Apple on Box"));
    // The apple is at -300 when the finger reaches -260, an offset of -40 in x. Releasing at (330,
    // -280) leaves it at (290, -280), inside the box's x 200 to 400 and y -400 to -200.
    EXPECT_TRUE(Near(InputLevel::At(apple), (Vector2{290, -280}), 0.5f));
  }
}

TEST(DragDropObject, AnInactiveTargetNeverTakesTheObject) {
  InputLevel level;
  Engine::SceneNode& box = level.Node("Box", {300, 0}, {200, 200});
  level.Add<DragDropRectTarget>(box, {{"_rectTransform", "Canvas/Full/Box"}});
  auto& object =
      level.Add<DragDropObject>(level.Picture("Apple", {-300, 0}), ObjectFields("Apple", {"Canvas/Full/Box"}));
  Journal journal;
  ListenObject(journal, object);
  level.Play();
  // The box is switched off after play has begun and the drop goes to its exact centre, so being
  // inactive is the sole reason left for the miss.
  box.SetActive(false);
  DropAt(level, {-300, 0}, {300, 0});
  EXPECT_THAT(journal.Lines, ElementsAre("missed Apple"));
}

TEST(DragDropRectTarget, RangeIncludesTheEdgesWidenedByTheObjectRange) {
  InputLevel level;
  // Bounds: x in [250, 350], y in [-50, 50].
  auto& target =
      level.Add<DragDropRectTarget>(level.Node("Box", {300, 0}, {100, 100}), {{"_rectTransform", "Canvas/Full/Box"}});
  level.Play();
  struct Case {
    Vector2 Position;
    bool Inside;
  };
  // The range of 10 widens the bounds to x [240, 360] and y [-60, 60]. The corner (240, 60) counts
  // as inside, so each axis is tested on its own and the corners are not rounded off.
  const Case cases[] = {
      {{240, 0}, true},  {{239.9f, 0}, false}, {{360, 0}, true},      {{360.1f, 0}, false},
      {{300, 60}, true}, {{300, -60}, true},   {{300, 60.1f}, false}, {{240, 60}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(target.CheckInRange(c.Position, 10), c.Inside) << c.Position.x << ", " << c.Position.y;
}

TEST(DragDropCircleTarget, RadiusGrowsWithTheTargetsWorldScale) {
  InputLevel level;
  Engine::SceneNode& ring = level.Node("Ring", {0, 0});
  // The doubled scale must count towards the radius. With an unscaled one of 50 + 10 = 60, the
  // first two points below would be outside.
  Engine::UiRect::Of(ring).SetLocalScale({2, 2, 1});
  auto& target = level.Add<DragDropCircleTarget>(ring, {{"_dropRange", 50}});
  // A picture dropped around the ring: it is asked with the object's world position.
  Engine::SceneNode& apple = level.Picture("Apple", {-400, -400});
  auto& object = level.Add<DragDropObject>(apple, ObjectFields("Apple", {"Canvas/Full/Ring"}, 10));
  Journal journal;
  ListenObject(journal, object);
  level.Play();

  // r = (50 + 10) × 2 = 120; squared distances, edge included.
  EXPECT_TRUE(target.CheckInRange({120, 0}, 10));
  // 72² + 96² = 5184 + 9216 = 14400 = 120², a point exactly on the edge that is not on an axis.
  EXPECT_TRUE(target.CheckInRange({72, -96}, 10));
  EXPECT_FALSE(target.CheckInRange({120.1f, 0}, 10));
  // A negative object range shrinks the circle: 50 - 60 leaves -10, and a point 60 away must not
  // be accepted.
  EXPECT_FALSE(target.CheckInRange({60, 0}, -60));

  // 100² + 60² = 13600 lies between 100² = 10000 and 120² = 14400. The drop succeeds only if the
  // object's own range of 10 is passed on to the target.
  DropAt(level, {-400, -400}, {100, 60});
  EXPECT_THAT(journal.Lines, ElementsAre("dropped Apple on Ring"));
}

// A single place, a second home target around the pear's start, and the marker layer.
class SingleTargetTest : public ::testing::Test {
 protected:
  SingleTargetTest() {
    Engine::SceneNode& layer = level.Node("Marker", {0, 0}, {1080, 1920}, level.CanvasNode);
    // The marker layer covers the whole canvas and comes last, so it lies over the pictures. It
    // starts transparent and lets raycasts through, otherwise it would take the presses meant for
    // them.
    layer.SetAsLastSibling();
    layer.AddComponent<Engine::CanvasGroup>().SetAlpha(0);
    layer.GetComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
    level.Node("Cross", {0, 0}, {80, 80}, &layer);
    marker = &level.Add<Vexalo::UserMistakeMarker>(layer, {{"_markerRect", "Canvas/Marker/Cross"},
                                                           {"_canvasGroup", "Canvas/Marker"},
                                                           {"_fadeDelay", 0.5},
                                                           {"_fadeTime", 0.5}});
    place = &level.Add<DragDropRectSingleTarget>(level.Node("Place", {300, 300}, {200, 200}),
                                                 {{"_rectTransform", "Canvas/Full/Place"},
                                                  {"_mistakeMarker", "Canvas/Marker"},
                                                  {"_snap", true},
                                                  {"_snapTransform", "Canvas/Full/Place/Spot"},
                                                  {"_snapEulerLocalRotation", {0, 0, 30}}});
    // The spot is a child of the place, so its world position is (300, 300) + (10, 20) = (310,
    // 320). That is where a snapped object has to end up.
    level.Node("Spot", {10, 20}, {10, 10}, &place->Node());
    home = &level.Add<DragDropRectTarget>(level.Node("Home", {-300, -300}, {100, 100}),
                                          {{"_rectTransform", "Canvas/Full/Home"}});
    // The three objects differ in their targets: the apple and the plum know just the place, while
    // the pear also lists the home target that spans -350 to -250 around its own start. This
    // decides what happens to each when the place is full.
    apple = &level.Add<DragDropObject>(level.Picture("Apple", {0, -300}), ObjectFields("Apple", {"Canvas/Full/Place"}));
    pear = &level.Add<DragDropObject>(level.Picture("Pear", {-300, -300}),
                                      ObjectFields("Pear", {"Canvas/Full/Place", "Canvas/Full/Home"}));
    plum = &level.Add<DragDropObject>(level.Picture("Plum", {300, -300}), ObjectFields("Plum", {"Canvas/Full/Place"}));
    for (DragDropObject* o : {apple, pear, plum}) ListenObject(journal, *o);
    ListenTarget(journal, *place);
    ListenTarget(journal, *home);
    // Play begins once the whole level is built and the listeners are connected, so the tests
    // start with an empty place and an empty journal.
    level.Play();
  }
  // The level is declared before the journal, so it is built first and destroyed last, and the
  // journal's connections are released while the objects still exist.
  InputLevel level;
  Vexalo::UserMistakeMarker* marker = nullptr;
  DragDropRectSingleTarget* place = nullptr;
  DragDropRectTarget* home = nullptr;
  DragDropObject *apple = nullptr, *pear = nullptr, *plum = nullptr;
  Journal journal;
};

TEST_F(SingleTargetTest, FirstObjectIsTakenAndSnapped) {
  // The release point (320, 280) is inside the place but away from the spot, so the final position
  // shows that the object was moved by the snap.
  DropAt(level, {0, -300}, {320, 280});
  EXPECT_THAT(journal.Lines, ElementsAre("Place took Apple", "dropped Apple on Place"));
  EXPECT_TRUE(place->IsPlaced());
  EXPECT_TRUE(Near(InputLevel::At(apple->Node()), (Vector2{310, 320})));  // on the spot's world position
  EXPECT_FLOAT_EQ(Engine::UiRect::Of(apple->Node()).LocalEulerAngles().z, 30.0f);
}

TEST_F(SingleTargetTest, ASecondObjectReturnsShowsTheMarkerAndAsksTheOtherTargetsFromItsStart) {
  DropAt(level, {0, -300}, {300, 300});
  // The first drop merely fills the place. Its lines are dropped so that the next check sees the
  // second object alone.
  journal.Lines.clear();
  // (290, 310) is inside the place but far outside the home target. Home can therefore take the
  // pear only if the pear is back at (-300, -300) by the time Home is asked.
  DropAt(level, {-300, -300}, {290, 310});
  // Sent back first, so the home target around its start takes it.
  EXPECT_THAT(journal.Lines, ElementsAre("Home took Pear", "dropped Pear on Home"));
  EXPECT_TRUE(Near(InputLevel::At(pear->Node()), (Vector2{-300, -300})));
  // The cross appears at the centre of the place, (300, 300), and not where the pear was released.
  EXPECT_EQ(Engine::UiRect::Of(*level.Root->Find("Canvas/Marker/Cross")).AnchoredPosition(), (Vector2{300, 300}));
  EXPECT_TRUE(marker->IsBlocking());

  // With no other target the second object misses and stays at its start.
  journal.Lines.clear();
  DropAt(level, {300, -300}, {300, 300});
  EXPECT_THAT(journal.Lines, ElementsAre("missed Plum"));
  EXPECT_TRUE(Near(InputLevel::At(plum->Node()), (Vector2{300, -300})));
}

TEST(DragDropObject, ReturnRestoresTheSiblingIndexFromBeforeTheDrag) {
  InputLevel level;
  // The apple is made first, so it has index 0 of three, and moving it to the end gives index 2.
  // An object already last would show no change.
  Engine::SceneNode& apple = level.Picture("Apple", {0, 0});
  level.Picture("Leaf", {300, 300});
  level.Picture("Stone", {-300, 300});
  json fields = ObjectFields("Apple", json::array());
  fields["_setLastSiblingOnDrag"] = true;
  auto& object = level.Add<DragDropObject>(apple, fields);
  level.Play();
  // No index has been remembered yet, so a return at this point must leave the order alone.
  object.Return();  // before any drag: the index stays
  EXPECT_EQ(apple.SiblingIndex(), 0);

  level.Driver.Press(ScreenAt({0, 0}));
  // 40 units are 20 pixels, well past the threshold, so the drag begins and the apple is moved
  // behind its siblings in the list, which draws it on top.
  level.Driver.Move(ScreenAt({0, 40}));
  EXPECT_EQ(apple.SiblingIndex(), 2);
  level.Driver.Release();  // a miss: back to its place and its index
  EXPECT_EQ(apple.SiblingIndex(), 0);
  EXPECT_TRUE(Near(InputLevel::At(apple), (Vector2{0, 0})));
}

TEST(DragDropObject, ForceDropAndResetDefaultPosition) {
  InputLevel level;
  auto& box = level.Add<DragDropRectTarget>(level.Node("Box", {300, 0}), {{"_rectTransform", "Canvas/Full/Box"}});
  Engine::SceneNode& apple = level.Picture("Apple", {0, 0});
  auto& object = level.Add<DragDropObject>(apple, ObjectFields("Apple", json::array()));
  Journal journal;
  ListenObject(journal, object);
  ListenTarget(journal, box);
  level.Play();
  // The box is not among the apple's targets, and still the drop is reported. The missing "Box
  // took Apple" line shows that the target's side is bypassed.
  object.ForceDrop(box);  // the target is not asked or told
  EXPECT_THAT(journal.Lines, ElementsAre("dropped Apple on Box"));

  Engine::UiRect::Of(apple).SetLocalPosition({50, 60, 0});
  // Moving the element does not change where it returns to. This call takes the current position
  // as the new start, so the miss below brings it to (50, 60) instead of (0, 0).
  object.ResetDefaultPosition();
  DropAt(level, {50, 60}, {-200, -200});
  EXPECT_TRUE(Near(InputLevel::At(apple), (Vector2{50, 60})));
}

TEST(DragDropReactions, ReleaseSnapDisableRaycastAndRemoveComponent) {
  InputLevel level;
  level.Add<DragDropRectTarget>(level.Node("Box", {300, 0}, {200, 200}), {{"_rectTransform", "Canvas/Full/Box"}});
  level.Node("Nest", {-100, 400});
  Engine::SceneNode& cover = level.Node("Cover", {0, 500});
  cover.AddComponent<Engine::Image>();
  Engine::SceneNode& apple = level.Picture("Apple", {0, 0});
  auto& object = level.Add<DragDropObject>(apple, ObjectFields("Apple", {"Canvas/Full/Box"}));
  // The component is held through a Ref because it is destroyed during the test: a Ref then tests
  // false, where a plain reference would be left dangling.
  Engine::Ref<DragDropSnapOnTarget> snap =
      &level.Add<DragDropSnapOnTarget>(apple, {{"_targetSnapTransformPosition", "Canvas/Full/Nest"}});
  level.Add<DragDropDisableRaycastOnTarget>(apple, {{"_imageToDisable", "Canvas/Full/Cover"}});
  // This reaction removes the snap component from the same apple that is being dropped, so one
  // drop has to run both reactions.
  level.Add<DragDropRemoveComponentOnTarget>(
      apple, {{"_componentToRemove", {{"node", "Canvas/Full/Apple"}, {"type", "DragDropSnapOnTarget"}}}});
  Journal journal;
  ListenObject(journal, object);
  level.Play();

  DropAt(level, {0, 0}, {300, 0});
  EXPECT_THAT(journal.Lines, ElementsAre("dropped Apple on Box"));
  // The apple is on the nest and not at the release point (300, 0): the snap did its work in the
  // very drop that removes it, because removal waits for the end of the frame.
  EXPECT_TRUE(Near(InputLevel::At(apple), (Vector2{-100, 400})));
  EXPECT_FALSE(cover.GetComponent<Engine::Image>()->RaycastTarget());
  EXPECT_FALSE(snap);  // removed at the end of the frame of the drop
  EXPECT_EQ(apple.GetComponent<DragDropSnapOnTarget>(), nullptr);

  // The release reaction: reported, then back at the start.
  InputLevel other;
  other.Add<DragDropRectTarget>(other.Node("Box", {300, 0}, {200, 200}), {{"_rectTransform", "Canvas/Full/Box"}});
  Engine::SceneNode& pear = other.Picture("Pear", {0, 0});
  auto& pearObject = other.Add<DragDropObject>(pear, ObjectFields("Pear", {"Canvas/Full/Box"}));
  other.Add<DragDropReleaseOnTarget>(pear);
  Journal pearJournal;
  ListenObject(pearJournal, pearObject);
  other.Play();
  DropAt(other, {0, 0}, {300, 0});
  EXPECT_THAT(pearJournal.Lines, ElementsAre("dropped Pear on Box"));
  // The drop counts as accepted, as the journal shows, and the return to the start is the work of
  // the reaction, not of a miss.
  EXPECT_TRUE(Near(InputLevel::At(pear), (Vector2{0, 0})));
}

TEST(DropSelfOnDrop, ReportsItsObjectOnTheTargetOnce) {
  InputLevel level;
  level.Add<DragDropRectTarget>(level.Node("Box", {300, 0}, {200, 200}), {{"_rectTransform", "Canvas/Full/Box"}});
  level.Picture("Key", {-300, 300});
  // The key has no targets and is not dragged here, so a drop event from it can come only from the
  // relay.
  auto& key = level.Add<DragDropObject>(*level.Root->Find("Canvas/Full/Key"), ObjectFields("Key", json::array()));
  Engine::SceneNode& apple = level.Picture("Apple", {0, 0});
  level.Add<DragDropObject>(apple, ObjectFields("Apple", {"Canvas/Full/Box"}));
  // The apple goes back to (0, 0) after each drop, which lets the same gesture be played twice.
  level.Add<DragDropReleaseOnTarget>(apple);
  level.Add<DropSelfOnDrop>(level.Node("Relay", {0, 0}),
                            {{"_dropTarget", "Canvas/Full/Box"}, {"_dropObject", "Canvas/Full/Key"}});
  Journal journal;
  ListenObject(journal, key);
  level.Play();
  DropAt(level, {0, 0}, {300, 0});
  // The box accepts the apple again, but the key must not be reported a second time. The apple
  // itself is not listened to, so its own drops do not appear in the journal.
  DropAt(level, {0, 0}, {300, 0});
  EXPECT_THAT(journal.Lines, ElementsAre("dropped Key on Box"));
}

// The parameter is the length of the slide in seconds. Values of zero or less stand for a move
// that is complete at once.
class MoveOnDropTest : public ::testing::TestWithParam<float> {};

TEST_P(MoveOnDropTest, SlidesOntoTheMoveTargetAfterADropOnItsTarget) {
  const float duration = GetParam();
  InputLevel level;
  level.Add<DragDropRectTarget>(level.Node("Other", {-300, 300}, {200, 200}),
                                {{"_rectTransform", "Canvas/Full/Other"}});
  level.Add<DragDropRectTarget>(level.Node("Box", {300, 0}, {200, 200}), {{"_rectTransform", "Canvas/Full/Box"}});
  level.Node("Car", {0, -400});
  level.Node("Garage", {400, -400});
  Engine::SceneNode& win = level.Node("Flag", {0, 600});
  Engine::SceneNode& apple = level.Picture("Apple", {0, 0});
  // Other comes first in the list and is a valid target, so the test can tell a reaction to the
  // configured target from a reaction to any drop.
  auto& object = level.Add<DragDropObject>(apple, ObjectFields("Apple", {"Canvas/Full/Other", "Canvas/Full/Box"}));
  level.Add<MoveOnDrop>(level.Node("Mover", {0, 0}), {{"_rt", "Canvas/Full/Car"},
                                                      {"_dragDropObject", "Canvas/Full/Apple"},
                                                      {"_moveTarget", "Canvas/Full/Garage"},
                                                      {"_dropTarget", "Canvas/Full/Box"},
                                                      {"_winObject", "Canvas/Full/Flag"},
                                                      {"_duration", duration}});
  level.Play();
  Engine::SceneNode& car = *level.Root->Find("Canvas/Full/Car");

  DropAt(level, {0, 0}, {-300, 300});  // another target: nothing
  EXPECT_TRUE(object.Enabled());
  EXPECT_TRUE(win.ActiveSelf());

  // The apple stayed on the other target after the first drop. It is put back by hand so that the
  // next press at (0, 0) hits it.
  Engine::UiRect::Of(apple).SetLocalPosition({0, 0, 0});
  DropAt(level, {0, 0}, {300, 0});
  // The drag component is switched off by the right drop, so the apple cannot be picked up again
  // while the car moves.
  EXPECT_FALSE(object.Enabled());
  EXPECT_FALSE(win.ActiveSelf());
  if (duration <= 0) {
    EXPECT_TRUE(Near(InputLevel::At(car), (Vector2{400, -400})));  // in its first step
    return;
  }
  // Linear: a quarter of the way after a quarter of the duration (the first step ran at the drop).
  level.World.RunFor(duration / 4);
  // The car goes from x 0 to 400, so a quarter of the time gives 100. The tolerance of 1 allows
  // for time advancing in whole frames.
  EXPECT_NEAR(InputLevel::At(car).x, 100, 1.0);
  // In total 1.25 durations have now passed, so this also checks that the car stops on the garage
  // and does not run past it.
  level.World.RunFor(duration);
  EXPECT_TRUE(Near(InputLevel::At(car), (Vector2{400, -400})));
}

INSTANTIATE_TEST_SUITE_P(Durations, MoveOnDropTest, ::testing::Values(0.0f, -1.0f, 1.0f));

TEST(DragDropRectMovingTarget, TakesItsBoundsAgainAfterItIsDragged) {
  InputLevel level;
  Engine::SceneNode& basket = level.Picture("Basket", {300, 0}, {200, 200});
  // The basket is both the thing dragged and the target, so its bounds change while the level is
  // running.
  level.Add<Vexalo::DragRectTransform>(basket, {{"_rectTransform", "Canvas/Full/Basket"}});
  auto& target = level.Add<DragDropRectMovingTarget>(basket, {{"_rectTransform", "Canvas/Full/Basket"}});
  level.Play();
  EXPECT_TRUE(target.CheckInRange({300, 0}, 0));
  level.Driver.Drag({ScreenAt({300, 0}), ScreenAt({300, -200}), ScreenAt({-300, -300})});
  // Bounds kept from the start would still contain (300, 0) and would miss (-300, -300), so the
  // two checks together show that they were taken again.
  EXPECT_FALSE(target.CheckInRange({300, 0}, 0));
  EXPECT_TRUE(target.CheckInRange({-300, -300}, 0));
}

}  // namespace
}  // namespace InputTesting
