// The UI event system through synthetic touches: what a screen point hits, which node gets each
// pointer notification and in what order, the drag threshold, enter/exit, several touches and the
// multi-touch switch; and the Input state that backends feed.
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiRect.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::InputDriver;
using Testing::TestWorld;

using Journal = std::vector<std::string>;

class Noting {
 public:
  Noting(Journal& journal, std::string name) : _journal(&journal), _name(std::move(name)) {}
  void Note(const std::string& what, const PointerEvent& event) {
    _journal->push_back(_name + "." + what);
    Last = event;
  }
  PointerEvent Last;

 private:
  Journal* _journal;
  std::string _name;
};

class PressProbe : public Component, public Noting, public IPointerDownHandler, public IPointerUpHandler {
 public:
  using Noting::Noting;
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
};

class ClickProbe : public Component, public Noting, public IPointerClickHandler {
 public:
  using Noting::Noting;
  void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
};

class DragProbe : public Component,
                  public Noting,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
 public:
  using Noting::Noting;
  void OnBeginDrag(const PointerEvent& e) override { Note("begin", e); }
  void OnDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnEndDrag(const PointerEvent& e) override { Note("end", e); }
};

class DropProbe : public Component, public Noting, public IDropHandler {
 public:
  using Noting::Noting;
  void OnDrop(const PointerEvent& e) override { Note("drop", e); }
};

class HoverProbe : public Component, public Noting, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  using Noting::Noting;
  void OnPointerEnter(const PointerEvent& e) override { Note("enter", e); }
  void OnPointerExit(const PointerEvent& e) override { Note("exit", e); }
};

// Default screen 540 × 960 at 0.5 pixels per unit: world (x, y) is pixel (x / 2 + 270, y / 2 + 480).
Vector2 Px(float worldX, float worldY) { return {worldX * 0.5f + 270.0f, worldY * 0.5f + 480.0f}; }

class EventSystemTest : public ::testing::Test {
 protected:
  EventSystemTest() : driver(world) {
    canvasNode = &world.CreateNode("Canvas");
    canvas = &canvasNode->AddComponent<Canvas>();
  }

  // A graphic of `size` centred on (x, y) under `parent` (the canvas when null).
  SceneNode& Box(const std::string& name, float x, float y, Vector2 size = {100, 100}, SceneNode* parent = nullptr) {
    SceneNode& node = world.CreateNode(name, parent != nullptr ? parent : canvasNode);
    UiRect& rect = UiRect::Of(node);
    rect.SetSizeDelta(size);
    rect.SetWorldPosition({x, y, 0});
    node.AddComponent<Graphic>();
    return node;
  }
  std::string HitName(Vector2 pixel) const {
    const RaycastResult hit = EventSystem::Current(world)->Raycast(pixel);
    return hit.IsValid() ? hit.Node->Name() : "";
  }

  TestWorld world;
  InputDriver driver;
  SceneNode* canvasNode = nullptr;
  Canvas* canvas = nullptr;
  Journal journal;
};

TEST_F(EventSystemTest, RaycastPicksTheTopmostGraphicThatCanBeHit) {
  SceneNode& back = Box("Back", 0, 0, {400, 400});
  SceneNode& front = Box("Front", 0, 0, {200, 200});
  EXPECT_EQ(HitName(Px(0, 0)), "Front");  // later sibling on top
  EXPECT_EQ(HitName(Px(150, 0)), "Back");
  EXPECT_EQ(HitName(Px(300, 0)), "");

  // Edges count as inside.
  EXPECT_EQ(HitName(Px(200, 200)), "Back");
  EXPECT_EQ(HitName(Px(200.5f, 0)), "");

  front.GetComponent<Graphic>()->SetRaycastTarget(false);
  EXPECT_EQ(HitName(Px(0, 0)), "Back");
  front.GetComponent<Graphic>()->SetRaycastTarget(true);
  front.SetActive(false);
  EXPECT_EQ(HitName(Px(0, 0)), "Back");
  front.SetActive(true);
  front.GetComponent<Graphic>()->SetEnabled(false);
  EXPECT_EQ(HitName(Px(0, 0)), "Back");
  front.GetComponent<Graphic>()->SetEnabled(true);

  // A canvas group that stops raycasts lets touches through to what lies behind.
  CanvasGroup& group = front.AddComponent<CanvasGroup>();
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(HitName(Px(0, 0)), "Back");
  group.SetBlocksRaycasts(true);
  EXPECT_EQ(HitName(Px(0, 0)), "Front");

  // A child draws above its parent; moving the back box last puts it on top.
  SceneNode& child = Box("Child", 0, 0, {50, 50}, &back);
  EXPECT_EQ(HitName(Px(0, 0)), "Front");
  back.SetAsLastSibling();
  EXPECT_EQ(HitName(Px(0, 0)), "Child");
  EXPECT_EQ(EventSystem::Current(world)->RaycastAll(Px(0, 0)).size(), 3u);
  (void)child;
}

TEST_F(EventSystemTest, RaycastOrdersCanvasesBySortingOrderAndHonoursMasks) {
  Box("Low", 0, 0, {400, 400});
  SceneNode& otherCanvas = world.CreateNode("Other");
  otherCanvas.AddComponent<Canvas>().SetSortingOrder(-1);
  Box("Under", 0, 0, {400, 400}, &otherCanvas);
  EXPECT_EQ(HitName(Px(0, 0)), "Low");
  otherCanvas.GetComponent<Canvas>()->SetSortingOrder(1);
  EXPECT_EQ(HitName(Px(0, 0)), "Under");

  // A graphic outside its mask's rectangle is not hit there.
  SceneNode& window = Box("Window", 0, 0, {100, 100}, &otherCanvas);
  window.AddComponent<Mask>();
  Box("Masked", 100, 0, {200, 100}, &window);
  EXPECT_EQ(HitName(Px(40, 0)), "Masked");
  EXPECT_EQ(HitName(Px(150, 0)), "Under");
}

TEST_F(EventSystemTest, RaycastUsesTheCanvasCamera) {
  SceneNode& cameraNode = world.CreateNode("Camera");
  UiRect::Of(cameraNode).SetLocalPosition({200, 0, -10});
  Camera& camera = cameraNode.AddComponent<Camera>();
  canvas->SetWorldCamera(&camera);
  Box("Box", 200, 0, {100, 100});
  const RaycastResult hit = EventSystem::Current(world)->Raycast({270, 480});  // the screen's centre
  ASSERT_TRUE(hit.IsValid());
  EXPECT_EQ(hit.EventCamera.Get(), &camera);
  EXPECT_FLOAT_EQ(hit.WorldPosition.x, 200.0f);
}

// The event system keeps the graphics that can be hit between raycasts; every change that decides
// whether or in what order a graphic can be hit must show in the very next raycast.
struct RaycastScene {
  // Canvas{group} holds Back, then Window (an empty node with a disabled mask away from the probed
  // point) holding Front{group}; a second canvas Other (sorting order -1) holds Under. Front is hit.
  RaycastScene() : driver(world) {
    canvasNode = &world.CreateNode("Canvas");
    canvas = &canvasNode->AddComponent<Canvas>();
    canvasGroup = &canvasNode->AddComponent<CanvasGroup>();
    back = &Box("Back", 0, 0, {400, 400}, *canvasNode);
    window = &world.CreateNode("Window", canvasNode);
    UiRect::Of(*window).SetSizeDelta({100, 100});
    UiRect::Of(*window).SetWorldPosition({-150, 0, 0});
    window->AddComponent<Mask>().SetEnabled(false);
    front = &Box("Front", 0, 0, {200, 200}, *window);
    frontGroup = &front->AddComponent<CanvasGroup>();
    other = &world.CreateNode("Other");
    other->AddComponent<Canvas>().SetSortingOrder(-1);
    Box("Under", 0, 0, {400, 400}, *other);
  }
  SceneNode& Box(const std::string& name, float x, float y, Vector2 size, SceneNode& parent) {
    SceneNode& node = world.CreateNode(name, &parent);
    UiRect& rect = UiRect::Of(node);
    rect.SetSizeDelta(size);
    rect.SetWorldPosition({x, y, 0});
    node.AddComponent<Graphic>();
    return node;
  }
  // The topmost hit, which must be the first of every hit.
  std::string Hit() const {
    const RaycastResult hit = EventSystem::Current(world)->Raycast(Px(0, 0));
    const std::vector<RaycastResult> all = EventSystem::Current(world)->RaycastAll(Px(0, 0));
    EXPECT_EQ(all.empty(), !hit.IsValid());
    if (!all.empty()) {
      EXPECT_EQ(all.front().Node.Get(), hit.Node.Get());
      EXPECT_EQ(all.front().WorldPosition, hit.WorldPosition);
      EXPECT_EQ(all.front().EventCamera.Get(), hit.EventCamera.Get());
      EXPECT_EQ(all.front().SortingOrder, hit.SortingOrder);
    }
    return hit.IsValid() ? hit.Node->Name() : "";
  }

  TestWorld world;
  InputDriver driver;
  SceneNode *canvasNode, *back, *window, *front, *other;
  Canvas* canvas;
  CanvasGroup *canvasGroup, *frontGroup;
  std::unique_ptr<SceneNode> kept;
};

TEST(EventSystemRaycastTargets, FollowEveryChangeOfTheTreeAndTheFlags) {
  struct Case {
    const char* What;
    std::function<void(RaycastScene&)> Prepare;  // before the first raycast
    std::string Before;
    std::function<void(RaycastScene&)> Change;
    std::string After;
  };
  const auto none = [](RaycastScene&) {};
  const std::vector<Case> cases = {
      {"nothing", none, "Front", none, "Front"},
      {"raycast target off", none, "Front",
       [](RaycastScene& s) { s.front->GetComponent<Graphic>()->SetRaycastTarget(false); }, "Back"},
      {"raycast target on again", [](RaycastScene& s) { s.front->GetComponent<Graphic>()->SetRaycastTarget(false); },
       "Back", [](RaycastScene& s) { s.front->GetComponent<Graphic>()->SetRaycastTarget(true); }, "Front"},
      {"node deactivated", none, "Front", [](RaycastScene& s) { s.front->SetActive(false); }, "Back"},
      {"ancestor deactivated", none, "Front", [](RaycastScene& s) { s.window->SetActive(false); }, "Back"},
      {"node activated", [](RaycastScene& s) { s.front->SetActive(false); }, "Back",
       [](RaycastScene& s) { s.front->SetActive(true); }, "Front"},
      {"graphic disabled", none, "Front", [](RaycastScene& s) { s.front->GetComponent<Graphic>()->SetEnabled(false); },
       "Back"},
      {"group stops raycasts", none, "Front", [](RaycastScene& s) { s.frontGroup->SetBlocksRaycasts(false); }, "Back"},
      {"group above stops raycasts", none, "Front", [](RaycastScene& s) { s.canvasGroup->SetBlocksRaycasts(false); },
       "Under"},
      {"group stops ignoring the groups above",
       [](RaycastScene& s) {
         s.canvasGroup->SetBlocksRaycasts(false);
         s.frontGroup->SetIgnoreParentGroups(true);
       },
       "Front", [](RaycastScene& s) { s.frontGroup->SetIgnoreParentGroups(false); }, "Under"},
      {"stopping group disabled", [](RaycastScene& s) { s.frontGroup->SetBlocksRaycasts(false); }, "Back",
       [](RaycastScene& s) { s.frontGroup->SetEnabled(false); }, "Front"},
      {"stopping group destroyed", [](RaycastScene& s) { s.frontGroup->SetBlocksRaycasts(false); }, "Back",
       [](RaycastScene& s) { s.world.DestroyImmediate(*s.frontGroup); }, "Front"},
      {"sibling order", none, "Front", [](RaycastScene& s) { s.back->SetAsLastSibling(); }, "Back"},
      {"moved to a lower canvas", none, "Front", [](RaycastScene& s) { s.window->SetParent(s.other); }, "Back"},
      {"node destroyed", none, "Front", [](RaycastScene& s) { s.world.DestroyImmediate(*s.front); }, "Back"},
      {"graphic destroyed", none, "Front",
       [](RaycastScene& s) { s.world.DestroyImmediate(*s.front->GetComponent<Graphic>()); }, "Back"},
      {"node detached", none, "Front", [](RaycastScene& s) { s.kept = s.front->Detach(); }, "Back"},
      {"graphic added on top", none, "Front",
       [](RaycastScene& s) {
         s.Box("Top", 0, 0, {50, 50}, *s.canvasNode);
       },
       "Top"},
      {"canvas disabled", none, "Front", [](RaycastScene& s) { s.canvas->SetEnabled(false); }, "Under"},
      {"canvas destroyed", none, "Front", [](RaycastScene& s) { s.world.DestroyImmediate(*s.canvas); }, "Under"},
      {"mask enabled", none, "Front", [](RaycastScene& s) { s.window->GetComponent<Mask>()->SetEnabled(true); },
       "Back"},
      {"mask destroyed", [](RaycastScene& s) { s.window->GetComponent<Mask>()->SetEnabled(true); }, "Back",
       [](RaycastScene& s) { s.world.DestroyImmediate(*s.window->GetComponent<Mask>()); }, "Front"},
      {"rectangle moved away", none, "Front",
       [](RaycastScene& s) {
         UiRect::Of(*s.front).SetWorldPosition({-300, 0, 0});
       },
       "Back"},
      {"other canvas sorted above", none, "Front",
       [](RaycastScene& s) { s.other->GetComponent<Canvas>()->SetSortingOrder(1); }, "Under"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    RaycastScene scene;
    c.Prepare(scene);
    EXPECT_EQ(scene.Hit(), c.Before);
    c.Change(scene);
    EXPECT_EQ(scene.Hit(), c.After);
  }
}

// A landscape window keeps a portrait play area in its middle: touches there land on the canvas
// drawn under them, touches in the margins land on nothing.
TEST_F(EventSystemTest, LandscapeTouchesMapIntoTheCentredPlayArea) {
  Screen& screen = *world.GetSystem<Screen>();
  screen.SetMatchMode(ScreenMatchMode::Expand);
  screen.SetMaxPlayAspect(0.75f);
  screen.SetSize({1200, 700});  // play area x 337.5 to 862.5; 1440 x 1920 canvas units, 700/1920 px each
  const float pixelsPerUnit = 700.0f / 1920.0f;
  Box("Left", -670, 0);  // against the canvas's left edge (x -720 to -620)
  Box("Right", 670, 0);  // against its right edge (x 620 to 720)
  Box("Top", 0, 910);    // against its top edge (y 860 to 960)
  EXPECT_EQ(HitName({337.5f + 50 * pixelsPerUnit, 350}), "Left");
  EXPECT_EQ(HitName({862.5f - 50 * pixelsPerUnit, 350}), "Right");
  EXPECT_EQ(HitName({600, 700 - 50 * pixelsPerUnit}), "Top");
  EXPECT_EQ(HitName({337.5f - 10, 350}), "");  // the margins
  EXPECT_EQ(HitName({862.5f + 10, 350}), "");
  EXPECT_EQ(HitName({20, 350}), "");

  int clicks = 0;
  SceneNode& node = Box("Button", 670, -400);
  const Connection clicked = node.AddComponent<Button>().OnClick.Add([&] { ++clicks; });
  driver.Tap({862.5f - 50 * pixelsPerUnit, 350 - 400 * pixelsPerUnit});
  EXPECT_EQ(clicks, 1);
  driver.Tap({862.5f + 50 * pixelsPerUnit, 350 - 400 * pixelsPerUnit});  // the same height, in the margin
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TapSendsDownUpAndClickToTheFirstHandlersAboveTheHit) {
  SceneNode& panel = Box("Panel", 0, 0, {400, 400});
  panel.AddComponent<PressProbe>(journal, "Panel");
  panel.AddComponent<ClickProbe>(journal, "Panel");
  SceneNode& label = Box("Label", 0, 0, {100, 100}, &panel);  // no handlers: the panel gets them
  (void)label;
  SceneNode& inner = Box("Inner", 100, 100, {100, 100}, &panel);
  inner.AddComponent<ClickProbe>(journal, "Inner");

  driver.Tap(Px(0, 0));
  EXPECT_THAT(journal, ElementsAre("Panel.down", "Panel.up", "Panel.click"));

  // Down goes to the panel (the first pointer-down handler); the inner click handler is not the
  // pressed node, so nothing clicks.
  journal.clear();
  driver.Tap(Px(100, 100));
  EXPECT_THAT(journal, ElementsAre("Panel.down", "Panel.up"));
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedHandler) {
  SceneNode& a = Box("A", -200, 0);
  a.AddComponent<ClickProbe>(journal, "A");
  a.AddComponent<PressProbe>(journal, "A");
  Box("B", 200, 0).AddComponent<ClickProbe>(journal, "B");
  driver.Press(Px(-200, 0));
  driver.Move(Px(-200, 8));  // within the threshold: no drag handler anyway
  driver.Move(Px(200, 0));
  driver.Release();
  EXPECT_THAT(journal, ElementsAre("A.down", "A.up"));
}

TEST_F(EventSystemTest, ButtonsAreClickedThroughTheEventSystem) {
  SceneNode& node = Box("Button", 0, 0);
  int clicks = 0;
  Button& button = node.AddComponent<Button>();
  Engine::Connections kept;
  kept.push_back(button.OnClick.Add([&] { ++clicks; }));
  driver.TapNode(node);
  EXPECT_EQ(clicks, 1);
  button.SetInteractable(false);
  driver.TapNode(node);
  EXPECT_EQ(clicks, 1);
}

// A button shows pressed from the press while the pointer stays over it: off when the pointer
// leaves (a release there would not click), on again when it comes back, off at the release; a drag
// taken by a parent ends it, and so does the button going away mid-press.
TEST_F(EventSystemTest, AButtonShowsPressedWhileItsPressIsHeldOverIt) {
  SceneNode& node = Box("Button", 0, 0);
  Button& button = node.AddComponent<Button>();
  Box("Elsewhere", 300, 0);
  EXPECT_FALSE(button.IsPressed());
  driver.Press(Px(0, 0));
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(button.TransitionTint(), button.PressedColor());
  driver.Move(Px(300, 0));
  EXPECT_FALSE(button.IsPressed()) << "the pointer left the button";
  driver.Move(Px(0, 0));
  EXPECT_TRUE(button.IsPressed()) << "back over it";
  driver.Release();
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(button.TransitionTint(), button.NormalColor());

  SceneNode& list = Box("List", 0, 400, {400, 400});
  list.AddComponent<DragProbe>(journal, "List");
  SceneNode& row = Box("Row", 0, 400, {100, 100}, &list);
  Button& rowButton = row.AddComponent<Button>();
  driver.Press(Px(0, 400));
  EXPECT_TRUE(rowButton.IsPressed());
  driver.Move(Px(0, 430));
  EXPECT_FALSE(rowButton.IsPressed()) << "the list took the drag";
  driver.Release();

  driver.Press(Px(0, 0));
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_FALSE(button.IsPressed()) << "hidden mid-press, it comes back at rest";
  driver.Release();
}

TEST_F(EventSystemTest, DragBeginsAtTheThresholdAndEndsAfterUpClickAndDrop) {
  SceneNode& item = Box("Item", 0, 0);
  item.AddComponent<PressProbe>(journal, "Item");
  item.AddComponent<ClickProbe>(journal, "Item");
  DragProbe& drag = item.AddComponent<DragProbe>(journal, "Item");
  Box("Slot", 300, 0, {200, 200}).AddComponent<DropProbe>(journal, "Slot");
  EventSystem& events = *EventSystem::Current(world);
  ASSERT_EQ(events.PixelDragThreshold(), 10);

  driver.Press(Px(0, 0));
  driver.Move(Px(0, 0) + Vector2{6, 0});
  driver.Move(Px(0, 0) + Vector2{0, 9.9f});
  EXPECT_THAT(journal, ElementsAre("Item.down"));  // still under 10 px from the press
  driver.Move(Px(0, 0) + Vector2{6, 8});           // exactly 10 px: the drag begins, and this move drags
  EXPECT_THAT(journal, ElementsAre("Item.down", "Item.begin", "Item.drag"));
  driver.Move(Px(300, 0));
  journal.clear();
  driver.Release();
  // The item took down and drag itself, so the press still clicks if released over it: here it is
  // released over the slot, which gets the drop.
  EXPECT_THAT(journal, ElementsAre("Item.up", "Slot.drop", "Item.end"));

  const PointerEvent& last = drag.Last;
  EXPECT_EQ(last.PressPosition, Px(0, 0));
  EXPECT_EQ(last.Position, Px(300, 0));
  EXPECT_FLOAT_EQ(last.PointerPressRaycast.WorldPosition.x, 0.0f);
  EXPECT_FLOAT_EQ(last.PointerCurrentRaycast.WorldPosition.x, 300.0f);
  EXPECT_TRUE(last.Dragging);  // still true while end drag runs

  // A larger threshold, read and set on the current event system.
  events.SetPixelDragThreshold(50);
  journal.clear();
  driver.Drag({Px(0, 0), Px(0, 0) + Vector2{20, 0}, Px(0, 0) + Vector2{24, 0}});  // 24 px: still over the item
  EXPECT_THAT(journal, ElementsAre("Item.down", "Item.up", "Item.click"));
}

TEST_F(EventSystemTest, DragTakenByAParentEndsTheChildsPressWithoutAClick) {
  SceneNode& list = Box("List", 0, 0, {400, 400});
  list.AddComponent<DragProbe>(journal, "List");
  SceneNode& entry = Box("Entry", 0, 0, {100, 100}, &list);
  entry.AddComponent<PressProbe>(journal, "Entry");
  entry.AddComponent<ClickProbe>(journal, "Entry");
  driver.Drag({Px(0, 0), Px(0, 30), Px(0, 0)});
  EXPECT_THAT(journal, ElementsAre("Entry.down", "List.begin", "Entry.up", "List.drag", "List.drag", "List.end"));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredNodeAndItsAncestors) {
  SceneNode& panel = Box("Panel", 0, 0, {600, 200});
  panel.AddComponent<HoverProbe>(journal, "Panel");
  Box("Left", -200, 0, {100, 100}, &panel).AddComponent<HoverProbe>(journal, "Left");
  Box("Right", 200, 0, {100, 100}, &panel).AddComponent<HoverProbe>(journal, "Right");
  driver.Press(Px(-200, 0));
  EXPECT_THAT(journal, ElementsAre("Left.enter", "Panel.enter"));
  journal.clear();
  driver.Move(Px(200, 0));  // the panel stays entered
  EXPECT_THAT(journal, ElementsAre("Left.exit", "Right.enter"));
  journal.clear();
  driver.Move(Px(0, 0));
  EXPECT_THAT(journal, ElementsAre("Right.exit"));
  journal.clear();
  driver.Release();
  EXPECT_THAT(journal, ElementsAre("Panel.exit"));
}

TEST_F(EventSystemTest, SeveralTouchesAreDispatchedIndependently) {
  SceneNode& a = Box("A", -200, 0);
  a.AddComponent<PressProbe>(journal, "A");
  a.AddComponent<DragProbe>(journal, "A");
  SceneNode& b = Box("B", 200, 0);
  b.AddComponent<PressProbe>(journal, "B");
  Input& input = driver.GetInput();
  input.PressTouch(0, Px(-200, 0));
  input.PressTouch(1, Px(200, 0));
  world.Frames(1);
  EXPECT_THAT(journal, ElementsAre("A.down", "B.down"));
  journal.clear();
  input.MoveTouch(0, Px(-200, 50));
  input.ReleaseTouch(1);
  world.Frames(1);
  EXPECT_THAT(journal, ElementsAre("A.begin", "A.drag", "B.up"));
  EXPECT_EQ(a.GetComponent<PressProbe>()->Last.PointerId, 0);
  EXPECT_EQ(b.GetComponent<PressProbe>()->Last.PointerId, 1);
  ASSERT_NE(EventSystem::Current(world)->FindPointer(0), nullptr);
  EXPECT_EQ(EventSystem::Current(world)->FindPointer(1), nullptr);
}

TEST_F(EventSystemTest, WithMultiTouchOffOnlyTheFirstTouchIsDispatched) {
  Box("A", -200, 0).AddComponent<PressProbe>(journal, "A");
  Box("B", 200, 0).AddComponent<PressProbe>(journal, "B");
  Input& input = driver.GetInput();
  input.SetMultiTouchEnabled(false);
  input.PressTouch(0, Px(-200, 0));
  world.Frames(1);
  input.PressTouch(1, Px(200, 0));
  world.Frames(1);
  EXPECT_EQ(input.TouchCount(), 1);
  input.ReleaseTouch(0);
  world.Frames(1);
  input.MoveTouch(1, Px(200, 10));  // the ignored finger stays ignored until it lifts
  world.Frames(2);
  input.ReleaseTouch(1);
  world.Frames(1);
  EXPECT_THAT(journal, ElementsAre("A.down", "A.up"));

  // Switching multi-touch off with two fingers down ends the second one.
  input.SetMultiTouchEnabled(true);
  journal.clear();
  input.PressTouch(0, Px(-200, 0));
  input.PressTouch(1, Px(200, 0));
  world.Frames(1);
  input.SetMultiTouchEnabled(false);
  world.Frames(1);
  EXPECT_THAT(journal, ElementsAre("A.down", "B.down", "B.up"));
  EXPECT_EQ(input.Touches().back().Phase, TouchPhase::Canceled);
  world.Frames(1);
  EXPECT_EQ(input.TouchCount(), 1);
}

TEST(Input, APressAndReleaseInOneFrameAppearOverTwoFrames) {
  TestWorld world;
  InputDriver driver(world);
  Input& input = driver.GetInput();
  input.PressTouch(3, {10, 10});
  input.MoveTouch(3, {12, 10});
  input.ReleaseTouch(3);
  world.Frames(1);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Began);
  EXPECT_EQ(input.Touches()[0].Position, (Vector2{12, 10}));
  world.Frames(1);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Ended);
  world.Frames(1);
  EXPECT_EQ(input.TouchCount(), 0);

  input.PressTouch(0, {0, 0});
  world.Frames(2);
  EXPECT_EQ(input.FindTouch(0)->Phase, TouchPhase::Stationary);
  input.MoveTouch(0, {5, 0});
  input.MoveTouch(0, {9, 1});
  world.Frames(1);
  EXPECT_EQ(input.FindTouch(0)->Phase, TouchPhase::Moved);
  EXPECT_EQ(input.FindTouch(0)->DeltaPosition, (Vector2{9, 1}));
}

TEST(Input, KeysAndSensorsAreSettable) {
  TestWorld world;
  InputDriver driver(world);
  Input& input = driver.GetInput();
  input.SetKey(KeyCode::Space, true);
  input.SetKey(KeyCode::Space, false);
  EXPECT_FALSE(input.GetKey(KeyCode::Space));  // takes effect at the next input phase
  world.Frames(1);
  EXPECT_TRUE(input.GetKey(KeyCode::Space));
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
  world.Frames(1);
  EXPECT_FALSE(input.GetKey(KeyCode::Space));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
  world.Frames(1);
  EXPECT_FALSE(input.GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(input.GetKey(KeyCode::None));

  input.SetAcceleration({0.5f, -2.0f, 0});
  input.SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(input.Acceleration(), (Vector3{0.5f, -2.0f, 0}));
  EXPECT_EQ(input.Orientation(), DeviceOrientation::LandscapeLeft);
}

}  // namespace
}  // namespace Engine
