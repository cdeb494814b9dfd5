// PointerEvent: the record the UI event system hands to pointer and drag handlers, one per pointer
// (touch), kept from the press to the release; and RaycastResult, what a screen point hits.
#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/Vector.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"

#include <vector>

namespace Engine {

/// The topmost graphic under a screen point (or nothing).
struct RaycastResult {
  /// The node of the graphic hit; empty when nothing was hit.
  Ref<SceneNode> Node;
  Ref<Engine::Graphic> HitGraphic;
  /// The point hit, on the plane of the graphic's rectangle, in world units.
  Vector3 WorldPosition;
  /// The screen point the ray went through, in pixels.
  Vector2 ScreenPosition;
  /// The camera of the hit graphic's canvas; empty for a canvas seen through the default view.
  Ref<Camera> EventCamera;
  /// The sorting order of the hit graphic's canvas.
  int SortingOrder = 0;

  bool IsValid() const { return static_cast<bool>(Node); }
};

struct PointerEvent {
  /// The touch's finger id (0 for the mouse on the desktop).
  int PointerId = 0;
  /// Screen position in pixels, origin at the bottom-left, y up.
  Vector2 Position;
  /// Movement since the previous event of this pointer, in pixels.
  Vector2 Delta;
  /// Where the pointer was pressed, in pixels.
  Vector2 PressPosition;
  /// The camera of the press (the canvas camera of what was hit at the press); empty means the
  /// default view. Pass PressCamera() to the screen-point helpers.
  Ref<Camera> PressEventCamera;
  /// What is under the pointer now; its WorldPosition is the world position of the current raycast.
  RaycastResult PointerCurrentRaycast;
  /// What was under the pointer at the press; its WorldPosition is the world position of the press.
  RaycastResult PointerPressRaycast;

  /// The node that received pointer down (or the click handler, when nothing took pointer down).
  Ref<SceneNode> PointerPress;
  /// The node hit at the press, handler or not.
  Ref<SceneNode> RawPointerPress;
  /// The node that takes the drag notifications of this press.
  Ref<SceneNode> PointerDrag;
  /// The node the pointer is over, as told by enter and exit.
  Ref<SceneNode> PointerEnter;
  /// Every node that has been told enter and not yet exit.
  std::vector<Ref<SceneNode>> Hovered;
  /// True from begin drag to end drag.
  bool Dragging = false;
  /// True while a release over the pressed handler still counts as a click.
  bool EligibleForClick = false;

  /// The press camera, or null for the default view.
  const Camera* PressCamera() const { return PressEventCamera.Get(); }
};

}  // namespace Engine
