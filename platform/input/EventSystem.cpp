/*
 * Turns the touches of a frame into handler calls on scene nodes. DispatchInput advances Input,
 * then takes one PointerEvent per finger through Press, Move and Release, keeping it in _pointers
 * between frames. Press and Move make a fresh Raycast over the targets cached by
 * GatherRaycastTargets and hand the hit to HandleEnterExit, while Release decides from the raycast
 * already stored in the event. Handlers run in the middle of these steps and can change the scene,
 * so the event refers to its nodes through handles that are read again before use.
 */
#include "platform/input/EventSystem.h"

#include "platform/input/HandlerTypes.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

// The enabled components of `node` that take Handler, as weak handles: a handler may disable or
// destroy the others while the notification goes round.
template <typename Handler>
std::vector<Ref<Component>> HandlersOn(const HandlerTypes& types, const SceneNode& node) {
  std::vector<Ref<Component>> found;
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (component.IsActiveAndEnabled() && types.Implements<Handler>(component)) found.emplace_back(&component);
  }
  return found;
}

template <typename Handler>
bool HasHandler(const HandlerTypes& types, const SceneNode& node) {
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (component.IsActiveAndEnabled() && types.Implements<Handler>(component)) return true;
  }
  return false;
}

// The first node from `start` up through its ancestors with a Handler, or null.
template <typename Handler>
SceneNode* HandlerInChain(const HandlerTypes& types, SceneNode* start) {
  for (SceneNode* node = start; node != nullptr; node = node->Parent())
    if (HasHandler<Handler>(types, *node)) return node;
  return nullptr;
}

// Calls `call` on every enabled Handler of `node`.
template <typename Handler, typename Call>
void Execute(const HandlerTypes& types, SceneNode* node, Call&& call) {
  // Callers pass the result of a handle or of HandlerInChain directly, so a null node simply means
  // that nobody is notified.
  if (node == nullptr) return;
  for (const Ref<Component>& ref : HandlersOn<Handler>(types, *node)) {
    Component* component = ref.Get();
    // The list was made before the first call, so each entry is checked again just before its own:
    // a component that an earlier handler destroyed or disabled is skipped.
    if (component == nullptr || !component->IsActiveAndEnabled()) continue;
    call(component);
  }
}

// The Send helpers for the handler interfaces use their cast without a null test, because Execute
// passes only components whose type HandlerTypes found to implement that interface. SendClick is
// the exception.
void SendDown(const HandlerTypes& types, SceneNode* node, const PointerEvent& event) {
  Execute<IPointerDownHandler>(types, node,
                               [&](Component* c) { dynamic_cast<IPointerDownHandler*>(c)->OnPointerDown(event); });
}
void SendUp(const HandlerTypes& types, SceneNode* node, const PointerEvent& event) {
  Execute<IPointerUpHandler>(types, node,
                             [&](Component* c) { dynamic_cast<IPointerUpHandler*>(c)->OnPointerUp(event); });
}
void SendClick(const HandlerTypes& types, SceneNode* node, const PointerEvent& event) {
  Execute<IPointerClickHandler>(types, node, [&](Component* c) {
    // A Button passes the click filter through its own bit, so the cast to the interface can fail
    // here. A component that does implement the interface gets OnPointerClick and not Click.
    if (auto* handler = dynamic_cast<IPointerClickHandler*>(c))
      handler->OnPointerClick(event);
    else if (auto* button = dynamic_cast<Button*>(c))
      button->Click();
  });
}
void SendEnter(const HandlerTypes& types, SceneNode* node, const PointerEvent& event) {
  Execute<IPointerEnterHandler>(types, node,
                                [&](Component* c) { dynamic_cast<IPointerEnterHandler*>(c)->OnPointerEnter(event); });
}
void SendExit(const HandlerTypes& types, SceneNode* node, const PointerEvent& event) {
  Execute<IPointerExitHandler>(types, node,
                               [&](Component* c) { dynamic_cast<IPointerExitHandler*>(c)->OnPointerExit(event); });
}
void SendBeginDrag(const HandlerTypes& types, SceneNode* node, const PointerEvent& event) {
  Execute<IBeginDragHandler>(types, node,
                             [&](Component* c) { dynamic_cast<IBeginDragHandler*>(c)->OnBeginDrag(event); });
}
void SendDrag(const HandlerTypes& types, SceneNode* node, const PointerEvent& event) {
  Execute<IDragHandler>(types, node, [&](Component* c) { dynamic_cast<IDragHandler*>(c)->OnDrag(event); });
}
void SendEndDrag(const HandlerTypes& types, SceneNode* node, const PointerEvent& event) {
  Execute<IEndDragHandler>(types, node, [&](Component* c) { dynamic_cast<IEndDragHandler*>(c)->OnEndDrag(event); });
}
void SendDrop(const HandlerTypes& types, SceneNode* node, const PointerEvent& event) {
  Execute<IDropHandler>(types, node, [&](Component* c) { dynamic_cast<IDropHandler*>(c)->OnDrop(event); });
}

// Shows the buttons of `node` pressed or not (Button::IsPressed).
void SetButtonsPressed(const HandlerTypes& types, SceneNode* node, bool pressed) {
  if (node == nullptr) return;
  for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
    Component& component = node->ComponentAt(i);
    // Disabled buttons are not skipped, so a button that was disabled during the press still has
    // its pressed look cleared. The static_cast relies on IsButton having matched the type.
    if (types.IsButton(component)) static_cast<Button&>(component).SetPressed(pressed);
  }
}

// A press shows on its button while the pointer stays over it, as a release there would click it.
void ShowPress(const HandlerTypes& types, const PointerEvent& event) {
  SceneNode* pressed = event.PointerPress.Get();
  if (pressed == nullptr) return;
  const bool over = event.EligibleForClick &&
                    HandlerInChain<IPointerClickHandler>(types, event.PointerCurrentRaycast.Node.Get()) == pressed;
  SetButtonsPressed(types, pressed, over);
}

}  // namespace

EventSystem& InstallInput(World& world) {
  InstallUi(world);
  if (Input::Of(world) == nullptr) world.AddSystem<Input>(world);
  if (EventSystem* current = EventSystem::Current(world)) return *current;
  return world.AddSystem<EventSystem>(world);
}

void EventSystem::GatherRaycastTargets() const {
  // The cached raw pointers are used without further checks, so this relies on the structure
  // version moving whenever anything tested below changes.
  if (_targetsBuiltAt == _world->StructureVersion()) return;
  _targets.clear();
  _maskRects.clear();
  const std::vector<Graphic*> graphics = _world->Root().GetComponentsInChildren<Graphic>(Search::ActiveOnly);
  // The index also counts graphics that are skipped below, so the stored orders can have gaps but
  // still rise in hierarchy order.
  for (std::size_t order = 0; order < graphics.size(); ++order) {
    Graphic& graphic = *graphics[order];
    if (!graphic.IsActiveAndEnabled() || !graphic.RaycastTarget()) continue;
    SceneNode& node = graphic.Node();
    Canvas* canvas = RootCanvasOf(node);
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) continue;
    if (!CanvasGroup::EffectiveBlocksRaycasts(node)) continue;
    const UiRect* rect = UiRect::Find(node);
    if (rect == nullptr) continue;
    // The mask rectangles of all targets share one flat list, and each target keeps a half-open
    // range of it. If the first target has two masks and the second has one, their ranges are 0 to
    // 2 and 2 to 3. The walk starts at the parent, so a mask on the graphic's own node does not
    // clip that graphic.
    const std::size_t masksBegin = _maskRects.size();
    for (const SceneNode* n = node.Parent(); n != nullptr; n = n->Parent()) {
      const Mask* mask = n->GetComponent<Mask>();
      if (mask == nullptr || !mask->IsActiveAndEnabled()) continue;
      if (const UiRect* maskRect = UiRect::Find(*n)) _maskRects.push_back(maskRect);
    }
    _targets.push_back({&graphic, canvas, rect, masksBegin, _maskRects.size(), order});
  }
  _targetsBuiltAt = _world->StructureVersion();
}

template <typename OnHit>
void EventSystem::ForEachHit(Vector2 screenPoint, OnHit&& onHit) const {
  GatherRaycastTargets();
  // The targets of one canvas come one after another: its camera's view is taken once for them.
  std::optional<CameraView> view;
  const Camera* viewCamera = nullptr;
  for (const RaycastTarget& target : _targets) {
    const UiRect& rect = *target.Rect;
    const Camera* camera = target.RootCanvas->WorldCamera();
    // A null camera is a valid value here and equals the initial viewCamera, so the empty optional
    // is what forces the first view to be taken.
    if (!view || camera != viewCamera) {
      view = Camera::ViewOf(camera, *_world);
      viewCamera = camera;
    }
    const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, *view);
    // The rectangle is tested in its own local space, so the world point is transformed back
    // first. A target without a world point is skipped.
    if (!world || !rect.GetRect().Contains(rect.InverseTransformPoint(*world).XY())) continue;
    // For a target without masks the range is empty and all_of returns true, so the target counts
    // as hit.
    const bool insideMasks =
        std::all_of(_maskRects.begin() + static_cast<std::ptrdiff_t>(target.MasksBegin),
                    _maskRects.begin() + static_cast<std::ptrdiff_t>(target.MasksEnd),
                    [&](const UiRect* mask) { return RectangleContainsScreenPoint(*mask, screenPoint, *view); });
    if (insideMasks) onHit(target, *world);
  }
}

RaycastResult EventSystem::ResultOf(const RaycastTarget& target, Vector3 world, Vector2 screenPoint) {
  RaycastResult result;
  result.Node = &target.HitGraphic->Node();
  result.HitGraphic = target.HitGraphic;
  result.WorldPosition = world;
  result.ScreenPosition = screenPoint;
  result.EventCamera = target.RootCanvas->WorldCamera();
  result.SortingOrder = target.RootCanvas->SortingOrder();
  return result;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  struct Hit {
    RaycastResult Result;
    std::size_t Order;
  };
  std::vector<Hit> hits;
  ForEachHit(screenPoint, [&](const RaycastTarget& target, Vector3 world) {
    hits.push_back({ResultOf(target, world, screenPoint), target.Order});
  });
  // No two hits share an Order, so there are no ties for the unstable sort to shuffle. Pairs of
  // (sorting, order) such as (1, 2), (0, 9), (1, 5) come out as (1, 5), (1, 2), (0, 9).
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.Result.SortingOrder != b.Result.SortingOrder) return a.Result.SortingOrder > b.Result.SortingOrder;
    return a.Order > b.Order;
  });
  std::vector<RaycastResult> results;
  results.reserve(hits.size());
  for (Hit& hit : hits) results.push_back(std::move(hit.Result));
  return results;
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
  // The first of RaycastAll's order, without building the others: every target's drawing order
  // differs, so the topmost is the one hit with the highest (sorting order, drawing order).
  const RaycastTarget* top = nullptr;
  Vector3 topWorld;
  int topSorting = 0;
  ForEachHit(screenPoint, [&](const RaycastTarget& target, Vector3 world) {
    const int sorting = target.RootCanvas->SortingOrder();
    // Hits of (0, 3), (1, 5), (1, 8) and (0, 9) make 3, 5 and then 8 the top in turn; 9 is
    // rejected because its canvas sorts lower, although it is drawn later.
    if (top != nullptr && (sorting < topSorting || (sorting == topSorting && target.Order < top->Order))) return;
    top = &target;
    topWorld = world;
    topSorting = sorting;
  });
  if (top == nullptr) {
    RaycastResult none;
    none.ScreenPosition = screenPoint;
    return none;
  }
  // top points into _targets, which stays unchanged until the next gathering, so it is still valid
  // after the loop.
  return ResultOf(*top, topWorld, screenPoint);
}

// The returned pointer lasts as long as the entry: std::map keeps its elements in place when
// others come and go, and DispatchInput erases the entry after its Release.
const PointerEvent* EventSystem::FindPointer(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it != _pointers.end() ? &it->second : nullptr;
}

void EventSystem::DispatchInput() {
  Input* input = Input::Of(*_world);
  if (input == nullptr) return;
  // Advance does its work once per frame, so calling it here makes the touches current whether or
  // not Input has already had its own turn.
  input->Advance();
  // A copy: a handler may feed the input while the touches are dispatched.
  const std::vector<Touch> touches = input->Touches();
  for (const Touch& touch : touches) {
    auto it = _pointers.find(touch.FingerId);
    switch (touch.Phase) {
      case TouchPhase::Began:
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (it == _pointers.end()) {
          // A new touch (or one that was down before this event system saw it): a press.
          Press(_pointers[touch.FingerId], touch);
        } else if (touch.Phase == TouchPhase::Began) {
          Release(it->second);  // the old press of this finger never ended: end it first
          Press(it->second, touch);
        } else {
          Move(it->second, touch);
        }
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        // An end for a finger without an entry has no press to finish and is ignored. Move has to
        // come before Release, which chooses the click and drop nodes from the stored raycast.
        if (it != _pointers.end()) {
          Move(it->second, touch);  // to where it lifted: raycast and, if it moved, drag
          Release(it->second);
          _pointers.erase(touch.FingerId);
        }
        break;
    }
  }
  // Pointers whose touch is gone without an end (the input was reset): end them.
  for (auto it = _pointers.begin(); it != _pointers.end();) {
    const bool listed =
        std::any_of(touches.begin(), touches.end(), [&](const Touch& touch) { return touch.FingerId == it->first; });
    if (listed) {
      ++it;
    } else {
      // There is no touch to give a new position, so Release works with the pointer's last
      // raycast. erase returns the next entry, which keeps the loop valid.
      Release(it->second);
      it = _pointers.erase(it);
    }
  }
}

void EventSystem::Press(PointerEvent& event, const Touch& touch) {
  // The entry may still hold the finger's previous press, so everything is reset before the new
  // values go in.
  event = PointerEvent{};
  event.PointerId = touch.FingerId;
  event.Position = touch.Position;
  event.PressPosition = touch.Position;
  event.PointerCurrentRaycast = Raycast(touch.Position);
  event.PointerPressRaycast = event.PointerCurrentRaycast;
  event.PressEventCamera = event.PointerCurrentRaycast.EventCamera;
  SceneNode* hit = event.PointerCurrentRaycast.Node.Get();

  // Enter handlers run before the press fields are filled in, and OnPointerDown runs before
  // PointerPress is set.
  HandleEnterExit(event, hit);
  event.EligibleForClick = true;
  // The pointer-down search comes first and decides the pressed node. If a child has a down
  // handler and only its parent takes clicks, the child is the pressed node, and Release sends no
  // click because the click search ends at the parent.
  SceneNode* pressed = HandlerInChain<IPointerDownHandler>(_handlerTypes, hit);
  if (pressed != nullptr)
    SendDown(_handlerTypes, pressed, event);
  else
    pressed = HandlerInChain<IPointerClickHandler>(_handlerTypes, hit);
  event.PointerPress = pressed;
  event.RawPointerPress = hit;
  // This only remembers a candidate; Move begins the drag once the pointer has travelled far
  // enough.
  event.PointerDrag = HandlerInChain<IDragHandler>(_handlerTypes, hit);
  ShowPress(_handlerTypes, event);
}

void EventSystem::Move(PointerEvent& event, const Touch& touch) {
  // Delta needs the old Position, so it is computed before Position is overwritten.
  event.Delta = touch.Position - event.Position;
  event.Position = touch.Position;
  event.PointerCurrentRaycast = Raycast(touch.Position);
  HandleEnterExit(event, event.PointerCurrentRaycast.Node.Get());
  ShowPress(_handlerTypes, event);

  // A pointer that did not move sends no drag, and neither does one whose drag node is missing or
  // has been destroyed.
  if (event.Delta == Vector2{} || !event.PointerDrag) return;
  const float threshold = static_cast<float>(_dragThreshold);
  // The distance is measured from the press point, so slow movement adds up over frames. Squares
  // are compared to avoid a root: with a threshold of 10, an offset of (6, 8) gives 100 and begins
  // the drag, while (6, 7) gives 85 and does not.
  if (!event.Dragging && (event.Position - event.PressPosition).SqrMagnitude() >= threshold * threshold) {
    SendBeginDrag(_handlerTypes, event.PointerDrag.Get(), event);
    event.Dragging = true;
  }
  if (!event.Dragging) return;
  // After PointerPress is cleared here, later moves of the same drag enter this block again, but
  // the calls below do nothing for a null node.
  if (event.PointerPress != event.PointerDrag) {
    // A drag taken by another node than the pressed one ends the press: no click will follow.
    SendUp(_handlerTypes, event.PointerPress.Get(), event);
    // The pressed look must be cleared before PointerPress is, because ShowPress returns early
    // without a pressed node and could not do it later.
    SetButtonsPressed(_handlerTypes, event.PointerPress.Get(), false);
    event.EligibleForClick = false;
    event.PointerPress = nullptr;
    event.RawPointerPress = nullptr;
  }
  SendDrag(_handlerTypes, event.PointerDrag.Get(), event);
}

void EventSystem::Release(PointerEvent& event) {
  SendUp(_handlerTypes, event.PointerPress.Get(), event);
  SetButtonsPressed(_handlerTypes, event.PointerPress.Get(), false);
  SceneNode* over = event.PointerCurrentRaycast.Node.Get();
  SceneNode* clickHandler = HandlerInChain<IPointerClickHandler>(_handlerTypes, over);
  // Both a destroyed pressed node and a search without a result read as null; the test of
  // PointerPress keeps two nulls from counting as a match.
  if (event.EligibleForClick && event.PointerPress && event.PointerPress.Get() == clickHandler)
    SendClick(_handlerTypes, clickHandler, event);
  // Taken once so that drop and end drag agree, even if a drop handler destroys the drag node; the
  // send to a null node then does nothing.
  const bool dragging = event.Dragging && event.PointerDrag;
  if (dragging) SendDrop(_handlerTypes, HandlerInChain<IDropHandler>(_handlerTypes, over), event);
  // The press fields are cleared between drop and end drag: OnEndDrag sees no pressed node, but
  // Dragging and PointerDrag are still set for it.
  event.EligibleForClick = false;
  event.PointerPress = nullptr;
  event.RawPointerPress = nullptr;
  if (dragging) SendEndDrag(_handlerTypes, event.PointerDrag.Get(), event);
  event.Dragging = false;
  event.PointerDrag = nullptr;
  ExitAll(event);
}

void EventSystem::HandleEnterExit(PointerEvent& event, SceneNode* target) {
  SceneNode* root = &_world->Root();
  // The root is never entered or exited, so a hit on it counts as no hit. The walks below stop
  // before it for the same reason.
  if (target == root) target = nullptr;
  SceneNode* previous = event.PointerEnter.Get();
  // previous is also null when the entered node was destroyed; ExitAll then sends exit to those of
  // its entered ancestors that still exist.
  if (target == nullptr || previous == nullptr) {
    ExitAll(event);
    if (target == nullptr) return;
    previous = nullptr;
  }
  if (previous == target) return;

  // The nearest node above (or at) both: it and its ancestors stay entered.
  SceneNode* common = nullptr;
  // With siblings A and B under a panel, moving from A to B finds the panel: A gets exit, B gets
  // enter and the panel gets neither. If the two nodes share only the root, common stays null and
  // both walks run up to the root.
  for (SceneNode* n = previous; n != nullptr && common == nullptr; n = n->Parent())
    if (n != root && target->IsSelfOrDescendantOf(*n)) common = n;

  for (SceneNode* n = previous; n != nullptr && n != common && n != root; n = n->Parent()) {
    SendExit(_handlerTypes, n, event);
    // Handles to destroyed nodes are dropped along the way, so Hovered does not collect dead
    // entries.
    std::erase_if(event.Hovered, [n](const Ref<SceneNode>& h) { return h.Get() == n || !h; });
  }
  // Set between the two walks, so exit handlers still see the old node in PointerEnter and enter
  // handlers see the new one.
  event.PointerEnter = target;
  for (SceneNode* n = target; n != nullptr && n != common && n != root; n = n->Parent()) {
    SendEnter(_handlerTypes, n, event);
    event.Hovered.emplace_back(n);
  }
}

void EventSystem::ExitAll(PointerEvent& event) {
  // The list is moved into a local first, so the loop does not depend on event.Hovered while exit
  // handlers run. Each handle is tested in turn, as an earlier handler may have destroyed its
  // node.
  const std::vector<Ref<SceneNode>> hovered = std::move(event.Hovered);
  event.Hovered.clear();
  for (const Ref<SceneNode>& node : hovered)
    if (node) SendExit(_handlerTypes, node.Get(), event);
  event.PointerEnter = nullptr;
}

}  // namespace Engine
