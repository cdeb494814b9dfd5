// EventSystem: the UI event system. Every frame, in the input phase, it turns the touches of Input
// into pointer notifications for the components of the scene (PointerHandlers.h).
//
// Raycast: for a screen point, the topmost graphic that
// - has its raycast-target flag on and is enabled on an active node,
// - sits under an enabled canvas,
// - contains the point within its rectangle (edges included), seen through its canvas's camera, and
//   lies inside the rectangle of every enabled mask above it,
// - is not under a canvas group that stops raycasts.
// Order: the root canvas's sorting order (higher on top), then drawing order (hierarchy order: a
// child above its parent, a later sibling above an earlier one).
// The graphics that can be hit at all (the flags, canvases, groups and masks above) are gathered once
// and kept until the world's structure version moves (World::StructureVersion); each raycast then
// only tests the rectangles, so moving a rectangle needs no invalidation.
//
// Per pointer (touch), from press to release:
// - press: enter/exit follow the hit; pointer down goes to the first node, from the hit up through
//   its ancestors, with a pointer-down handler (else the press goes to the first click handler); the
//   first node of that chain with a drag handler is remembered.
// - move: the raycast and enter/exit follow the pointer. Once the pointer is DragThreshold pixels or
//   more from its press point, begin drag goes to the drag node, then drag on every move (the move
//   that began the drag included). When the drag node is not the pressed node, the pressed node gets
//   pointer up at that moment and no click follows.
// - release: pointer up to the pressed node; click when the first click handler above the pointer
//   is the pressed node; drop to the first drop handler above the pointer when a drag is running;
//   end drag to the drag node; exit to everything entered. A touch that moved in the frame it lifted
//   is first moved (raycast, drag) to where it lifted.
// A notification goes to every enabled component on the chosen node that implements the handler. A
// Button counts as a click handler: a click calls its Click(). The buttons of the pressed node show
// pressed (Button::SetPressed) from the press to the release while the pointer is over them.
// Touches are dispatched one after another, each with its own PointerEvent; with multi-touch off,
// Input lists only the first (Input.h). A canceled touch ends like a released one.
#pragma once

#include "platform/input/HandlerTypes.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/scene/World.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class UiRect;

class EventSystem final : public WorldSystem {
 public:
  static constexpr int DefaultDragThreshold = 10;

  explicit EventSystem(World& world) : _world(&world) {}

  /// The world's event system, or null when none was installed.
  static EventSystem* Current(const World& world) { return world.GetSystem<EventSystem>(); }

  /// Pixels a pointer must travel from its press before the drag notifications begin; 10 by default.
  int PixelDragThreshold() const { return _dragThreshold; }
  /// Negative values are taken as 0.
  void SetPixelDragThreshold(int pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }

  /// Every graphic under the screen point that can be hit, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  /// The topmost hit, or an invalid result.
  RaycastResult Raycast(Vector2 screenPoint) const;

  /// The event of a pointer that is down, or null.
  const PointerEvent* FindPointer(int pointerId) const;

  void DispatchInput() override;

 private:
  void Press(PointerEvent& event, const Touch& touch);
  void Move(PointerEvent& event, const Touch& touch);
  void Release(PointerEvent& event);
  void HandleEnterExit(PointerEvent& event, SceneNode* target);
  void ExitAll(PointerEvent& event);

  // A graphic that can be hit, with what only a structure change can change about it.
  struct RaycastTarget {
    Graphic* HitGraphic;
    Canvas* RootCanvas;
    const UiRect* Rect;
    std::size_t MasksBegin, MasksEnd;  // the rectangles of its enabled masks, in _maskRects
    std::size_t Order;                 // drawing order among every graphic of the scene
  };
  // Brings the raycast targets up to date with the world's structure version.
  void GatherRaycastTargets() const;
  // Calls onHit(target, world point) for every target under the screen point, in drawing order.
  template <typename OnHit>
  void ForEachHit(Vector2 screenPoint, OnHit&& onHit) const;
  static RaycastResult ResultOf(const RaycastTarget& target, Vector3 world, Vector2 screenPoint);

  World* _world;
  mutable std::vector<RaycastTarget> _targets;
  mutable std::vector<const UiRect*> _maskRects;
  mutable std::uint64_t _targetsBuiltAt = ~std::uint64_t{0};
  int _dragThreshold = DefaultDragThreshold;
  std::map<int, PointerEvent> _pointers;
  HandlerTypes _handlerTypes;
};

/// Adds the UI layer (InstallUi), the Input and the EventSystem to a world, keeping any already there.
/// Call it right after creating the world, before any node exists. Returns the event system.
EventSystem& InstallInput(World& world);

}  // namespace Engine
